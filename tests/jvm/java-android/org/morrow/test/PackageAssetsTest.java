package org.morrow.test;

import android.content.Context;
import android.content.res.AssetManager;
import java.io.File;
import java.io.IOException;
import java.io.InputStream;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Comparator;
import java.util.List;
import java.util.concurrent.atomic.AtomicLong;
import java.util.stream.Collectors;
import java.util.stream.Stream;
import org.morrow.Assets;
import org.morrow.EngineNatives;
import org.morrow.TarrowActivity;

/**
 * The resources read from the app's package (a zip read by the stand-in asset
 * manager, through the activity's source): a missing or damaged file gives the
 * lines it gives in a folder, the size bound holds on the Java side, a throwing
 * source is a missing file, and no name leaves the package.
 *
 * <p>Argument: the resource folder, whose files the damaged ones are made from.
 * Also the installer of the package for {@link JvmHostTest}'s run from it.
 */
final class PackageAssetsTest {
  // The library's bound for a resource (kMaxResourceFileSize).
  private static final int BOUND = 4 << 20;

  private final List<String> failures = new ArrayList<>();

  private PackageAssetsTest() {}

  /** The activity's source over the package at `apk`, installed for the library. */
  public static void install(String apk) throws IOException {
    final AssetManager assets = new AssetManager(new File(apk));
    // An activity made later in the run installs its own source over the same package.
    Context.installPackage(assets);
    Assets.setSource(TarrowActivity.packageAssets(assets));
  }

  public static void main(String[] args) throws Exception {
    if (args.length != 1) {
      System.err.println("usage: PackageAssetsTest RESOURCES");
      System.exit(2);
    }
    PackageAssetsTest test = new PackageAssetsTest();
    test.run(Path.of(args[0]));
    if (!test.failures.isEmpty()) {
      System.err.println(test.failures.size() + " check(s) failed:");
      test.failures.forEach(f -> System.err.println("  " + f));
      System.exit(1);
    }
    System.out.println("all checks passed");
  }

  // What is loaded, as which kind, and the file that stands there (null: none).
  private static final class Damage {
    final String kind;
    final String name;
    final byte[] content;

    Damage(String kind, String name, byte[] content) {
      this.kind = kind;
      this.name = name;
      this.content = content;
    }
  }

  private void run(Path resources) throws Exception {
    EngineNatives.load();
    Probe.load();
    check(Probe.makeContext(64, 64), "an offscreen drawing context");
    final Path work = Files.createTempDirectory("perch-package-");
    final Path folder = work.resolve("res");

    final List<Damage> damages = damagesOf(resources);
    for (Damage damage : damages) {
      if (damage.content == null) continue;
      Path file = folder.resolve(damage.name);
      Files.createDirectories(file.getParent());
      Files.write(file, damage.content);
    }
    install(ResourcePackage.build(folder, work).toString());

    final String prefix = folder.toString() + "/";
    for (Damage damage : damages) {
      AssetProbe.useFolder(folder.toString());
      final List<String> desktop = new ArrayList<>();
      for (String line : AssetProbe.warningsOfLoading(damage.kind, damage.name)) {
        desktop.add(line.replace(prefix, ""));
      }
      AssetProbe.usePackage();
      final List<String> phone = Arrays.asList(AssetProbe.warningsOfLoading(damage.kind, damage.name));
      final String what = damage.kind + " " + damage.name;
      System.out.println(what + ":");
      phone.forEach(line -> System.out.println("    " + line));
      check(!desktop.isEmpty(), what + " is reported");
      check(phone.equals(desktop),
          what + " gives the lines of a folder:\n    folder  " + desktop + "\n    package " + phone);
    }

    sizeIsBoundOnTheJavaSide();
    aThrowingSourceIsAMissingFile();
    noNameLeavesThePackage(work);
    Assets.setSource(null);
    try (Stream<Path> walk = Files.walk(work)) {
      for (Path path : walk.sorted(Comparator.reverseOrder()).collect(Collectors.toList())) {
        Files.delete(path);
      }
    }
  }

  private static List<Damage> damagesOf(Path resources) throws IOException {
    final byte[] picture = Files.readAllBytes(resources.resolve("Images/background.png"));
    final byte[] sheet = Files.readAllBytes(resources.resolve("Sheets/menu-scene.plist"));
    final byte[] font = Files.readAllBytes(resources.resolve("Fonts/LilitaOne.ttf"));
    final byte[] emitter = Files.readAllBytes(resources.resolve("Emitters/vanish.plist"));
    final byte[] huge = Arrays.copyOf(picture, BOUND + 1);
    return List.of(
        new Damage("texture", "Images/missing.png", null),
        new Damage("texture", "Images/truncated.png", half(picture)),
        new Damage("texture", "Images/huge.png", huge),
        new Damage("plist", "Sheets/truncated.plist", half(sheet)),
        new Damage("sheet", "Sheets/missing.plist", null),
        new Damage("sheet", "Sheets/truncated.plist", half(sheet)),
        // A sheet whose texture is not in the package.
        new Damage("sheet", "Sheets/menu-scene.plist", sheet),
        new Damage("label", "Fonts/Missing.ttf", null),
        new Damage("label", "Fonts/truncated.ttf", Arrays.copyOf(font, 1000)),
        new Damage("emitter", "Emitters/missing.plist", null),
        new Damage("emitter", "Emitters/truncated.plist", half(emitter)));
  }

  private static byte[] half(byte[] bytes) {
    return Arrays.copyOf(bytes, bytes.length / 2);
  }

  // An endless resource: the Java side stops one byte past the bound, and the
  // library refuses it with the folder's line.
  private void sizeIsBoundOnTheJavaSide() {
    final AtomicLong served = new AtomicLong();
    Assets.setSource(name -> new InputStream() {
      @Override
      public int read() {
        served.incrementAndGet();
        return 'x';
      }

      @Override
      public int read(byte[] buffer, int offset, int length) {
        Arrays.fill(buffer, offset, offset + length, (byte) 'x');
        served.addAndGet(length);
        return length;
      }
    });
    final byte[] small = Assets.read("Sheets/endless.plist", 1000);
    check(small != null && small.length == 1001, "a read stops one byte past its bound");
    check(served.get() == 1001, "no more is read from the source: " + served.get());

    served.set(0);
    AssetProbe.usePackage();
    final List<String> lines = Arrays.asList(AssetProbe.warningsOfLoading("plist", "Sheets/endless.plist"));
    check(lines.contains("resource larger than " + BOUND + " bytes: Sheets/endless.plist"),
        "the library refuses an endless resource: " + lines);
    check(served.get() == BOUND + 1L, "of which it reads the bound and a byte: " + served.get());
  }

  private void aThrowingSourceIsAMissingFile() {
    Assets.setSource(name -> {
      throw new IllegalStateException("the package is gone");
    });
    AssetProbe.usePackage();
    List<String> lines = Arrays.asList(AssetProbe.warningsOfLoading("plist", "Fonts/store.plist"));
    check(lines.contains("Java bridge: java.lang.IllegalStateException: the package is gone while "
              + "calling org/morrow/Assets.exists"),
        "the exception is logged: " + lines);
    check(lines.contains("Get data from file(Fonts/store.plist) failed!"),
        "and the file is missing: " + lines);
  }

  // Names with ".." or absolute ones are not asked of the source, on either
  // side, and a relative name reaches no file through the working folder.
  private void noNameLeavesThePackage(Path work) throws IOException {
    final List<String> asked = new ArrayList<>();
    Assets.setSource(name -> {
      asked.add(name);
      throw new IOException("not here");
    });
    AssetProbe.usePackage();
    for (String name : new String[] {"../" + ResourcePackage.MANIFEST, "Fonts/../../x.plist", ".."}) {
      AssetProbe.warningsOfLoading("plist", name);
      check(Assets.read(name, 100) == null && !Assets.exists(name), name + " is refused in Java");
    }
    check(asked.isEmpty(), "no escaping name reaches the source: " + asked);

    final Path outside = work.resolve("outside.plist");
    Files.writeString(outside, "<plist><dict/></plist>");
    final String relative = Path.of(System.getProperty("user.dir")).relativize(outside).toString();
    final List<String> lines = Arrays.asList(AssetProbe.warningsOfLoading("plist", relative));
    check(lines.contains("Get data from file(" + relative + ") failed!"),
        relative + " is not read through the working folder: " + lines);
    AssetProbe.warningsOfLoading("plist", "Fonts/store.plist");
    check(asked.contains("Fonts/store.plist"), "a resource name does: " + asked);
  }

  private void check(boolean ok, String what) {
    if (!ok) failures.add(what);
  }
}
