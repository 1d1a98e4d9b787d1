package org.morrow;

/**
 * The offers wall's way back into the game: coins earned there. Any thread may
 * call it; the game credits the coins on its rendering thread at the start of
 * the next frame, and refuses amounts that are not finite, negative or
 * implausibly large.
 */
public final class OffersBridge {
  private OffersBridge() {}

  public static native void nativeEarnMoney(float coins);
}
