package org.morrow.test;

import java.util.ArrayList;
import java.util.List;

/** The failed checks of a JVM test program, told at its end with its exit status. */
final class Checks {
  private final List<String> failures = new ArrayList<>();

  void check(boolean ok, String what) {
    if (!ok) failures.add(what);
  }

  /** Prints the failures, or that all passed, and ends the program with its status. */
  void finish() {
    if (failures.isEmpty()) {
      System.out.println("all checks passed");
      System.exit(0);
    }
    System.err.println(failures.size() + " check(s) failed:");
    failures.forEach(f -> System.err.println("  " + f));
    System.exit(1);
  }
}
