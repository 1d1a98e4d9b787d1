package android.content;

import android.content.res.AssetManager;

public class Context {
  // Stand-in only: the app's package, the same for every context, as on the
  // phone; a test installs the one it built.
  private static volatile AssetManager packageAssets = new AssetManager();

  public static void installPackage(AssetManager assets) {
    packageAssets = assets;
  }

  public AssetManager getAssets() {
    return packageAssets;
  }
}
