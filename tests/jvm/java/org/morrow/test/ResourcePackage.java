package org.morrow.test;

import java.io.IOException;
import java.io.OutputStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;
import java.util.stream.Collectors;
import java.util.stream.Stream;
import java.util.zip.ZipEntry;
import java.util.zip.ZipOutputStream;

/**
 * An app's package as the phone gets it, for the test: a zip whose "assets/"
 * entries are the files of a resource folder, beside a manifest that no
 * resource name may reach.
 */
final class ResourcePackage {
  static final String MANIFEST = "AndroidManifest.xml";

  private ResourcePackage() {}

  /** A package of `folder` in a temporary folder of its own, removed when the JVM exits. */
  static Path buildForThisRun(Path folder) throws IOException {
    final Path into = Files.createTempDirectory("perch-apk-");
    into.toFile().deleteOnExit();
    final Path apk = build(folder, into);
    apk.toFile().deleteOnExit();
    return apk;
  }

  /** Packs every file under `folder` into a new `.apk` in `into`; answers its path. */
  static Path build(Path folder, Path into) throws IOException {
    final Path apk = into.resolve("perch.apk");
    final List<Path> files;
    try (Stream<Path> walk = Files.walk(folder)) {
      files = walk.filter(Files::isRegularFile).sorted().collect(Collectors.toList());
    }
    try (OutputStream file = Files.newOutputStream(apk);
        ZipOutputStream zip = new ZipOutputStream(file)) {
      zip.putNextEntry(new ZipEntry(MANIFEST));
      zip.write("<manifest package=\"org.morrow\"/>".getBytes(StandardCharsets.UTF_8));
      zip.closeEntry();
      for (Path path : files) {
        final String name = folder.relativize(path).toString().replace('\\', '/');
        zip.putNextEntry(new ZipEntry("assets/" + name));
        zip.write(Files.readAllBytes(path));
        zip.closeEntry();
      }
    }
    return apk;
  }
}
