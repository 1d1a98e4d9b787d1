package org.morrow.test;

import java.util.function.BiConsumer;

/**
 * The steps that drive the real activity, where it is on the class path (the
 * run with the activity loads them by name; the plain run has no framework
 * stand-ins to compile them against).
 */
interface ActivitySteps {
  /** Each check's outcome and what it says go to `check`. */
  void touchesAndKeysThroughTheActivity(BiConsumer<Boolean, String> check) throws Exception;
}
