package org.morrow.test;

/**
 * The library's resource roots, set from the test, and what the engine logs
 * when it loads one file. The natives are in the test's library (AssetProbe.cpp).
 */
final class AssetProbe {
  private AssetProbe() {}

  /** The folder alone, as the desktop reads it. */
  static native void useFolder(String folder);

  /** The app's package alone, through org.morrow.Assets. */
  static native void usePackage();

  /** The folders among the roots. */
  static native String[] resourceFolders();

  /**
   * The warnings, errors and message boxes ("box: " and the text) of loading
   * `name` as a "plist", "texture", "sheet", "label" font or "emitter".
   */
  static native String[] warningsOfLoading(String kind, String name);
}
