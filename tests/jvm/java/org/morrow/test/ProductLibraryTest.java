package org.morrow.test;

import java.nio.file.Files;
import org.morrow.EngineNatives;
import org.morrow.OffersBridge;

/**
 * The product library as shipped (exporting only its entry points): it loads,
 * and every native Java declares binds to it. No surface is made, so each
 * call is one the library answers before the game starts.
 */
public final class ProductLibraryTest {
  private ProductLibraryTest() {}

  public static void main(String[] args) throws Exception {
    EngineNatives.load();
    EngineNatives.nativeSetPaths("", Files.createTempDirectory("perch-product-").toString());
    EngineNatives.nativeSetFixedFrameInterval(1f / 60);
    EngineNatives.nativeResize(0, 0);
    EngineNatives.nativeRender();
    if (EngineNatives.nativeSecondsUntilFrameDue() != Float.POSITIVE_INFINITY) {
      throw new AssertionError("a frame is due before the game has started");
    }
    int[] none = {};
    float[] nowhere = {};
    EngineNatives.nativeTouchesBegin(none, nowhere, nowhere);
    EngineNatives.nativeTouchesMove(none, nowhere, nowhere);
    EngineNatives.nativeTouchesEnd(none, nowhere, nowhere);
    EngineNatives.nativeTouchesCancel(none, nowhere, nowhere);
    EngineNatives.nativeBackKey(0);
    EngineNatives.nativeMenuKey(0);
    EngineNatives.nativeOnPause();
    EngineNatives.nativeOnResume();
    OffersBridge.nativeEarnMoney(0f);
    System.out.println("the product library binds every native but nativeInit");
  }
}
