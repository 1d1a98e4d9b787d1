package android.content.res;

import java.io.File;
import java.io.FileNotFoundException;
import java.io.IOException;
import java.io.InputStream;
import java.util.zip.ZipEntry;
import java.util.zip.ZipFile;

public final class AssetManager {
  private final ZipFile apk;

  // A package without assets.
  public AssetManager() {
    apk = null;
  }

  // The framework makes the real one for the app's own package; this one reads
  // the "assets/" entries of the package file it is given.
  public AssetManager(File packageFile) throws IOException {
    apk = new ZipFile(packageFile);
  }

  public InputStream open(String fileName) throws IOException {
    ZipEntry entry = apk != null ? apk.getEntry("assets/" + fileName) : null;
    if (entry == null || entry.isDirectory()) throw new FileNotFoundException(fileName);
    return apk.getInputStream(entry);
  }

  public AssetFileDescriptor openFd(String fileName) throws IOException {
    throw new FileNotFoundException(fileName);
  }
}
