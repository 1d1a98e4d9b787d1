package android.content.res;

import java.io.FileNotFoundException;
import java.io.IOException;

public final class AssetManager {
  // A package without assets.
  public AssetManager() {}

  public AssetFileDescriptor openFd(String fileName) throws IOException {
    throw new FileNotFoundException(fileName);
  }
}
