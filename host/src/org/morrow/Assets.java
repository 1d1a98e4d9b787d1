package org.morrow;

import java.io.IOException;
import java.io.InputStream;
import java.util.Arrays;

/**
 * The game's resources inside the app's package, for the native library: it
 * calls {@link #exists} and {@link #read} on the rendering thread with
 * resource-relative names ("Sheets/board.plist"). The activity installs a
 * source over the package's asset manager; until then there is none, and no
 * resource is there.
 */
public final class Assets {
  /** Opens a resource by its relative name; the asset manager's {@code open}. */
  public interface Source {
    InputStream open(String name) throws IOException;
  }

  private static final Source NONE =
      name -> {
        throw new IOException("no resources installed");
      };
  private static volatile Source source = NONE;

  private Assets() {}

  /** Null leaves no resources. */
  public static void setSource(Source replacement) {
    source = replacement != null ? replacement : NONE;
  }

  /** Whether the resource can be opened. */
  public static boolean exists(String name) {
    if (!isResourceName(name)) return false;
    try (InputStream in = source.open(name)) {
      return in != null;
    } catch (IOException e) {
      return false;
    }
  }

  /**
   * The bytes of the resource, or null when it cannot be opened or read. No
   * more than {@code maxBytes} + 1 bytes are read: an answer that long tells
   * the library that the file is beyond its bound, and a larger file never
   * takes more memory than that.
   */
  public static byte[] read(String name, int maxBytes) {
    if (!isResourceName(name) || maxBytes < 0 || maxBytes == Integer.MAX_VALUE) return null;
    try (InputStream in = source.open(name)) {
      return in != null ? readAtMost(in, maxBytes + 1) : null;
    } catch (IOException e) {
      return null;
    }
  }

  /**
   * Relative names inside the resources only: not empty, not absolute, no
   * ".." among the parts, no backslash or NUL. Names from a damaged or foreign
   * file do not reach outside the package.
   */
  static boolean isResourceName(String name) {
    if (name == null || name.isEmpty() || name.startsWith("/")) return false;
    if (name.indexOf('\\') >= 0 || name.indexOf('\0') >= 0) return false;
    for (String part : name.split("/", -1)) {
      if (part.equals("..")) return false;
    }
    return true;
  }

  private static byte[] readAtMost(InputStream in, int limit) throws IOException {
    byte[] buffer = new byte[Math.min(limit, 16384)];
    int length = 0;
    while (length < limit) {
      if (length == buffer.length) {
        buffer = Arrays.copyOf(buffer, (int) Math.min((long) limit, 2L * buffer.length));
      }
      final int count = in.read(buffer, length, buffer.length - length);
      if (count < 0) break;
      length += count;
    }
    return length == buffer.length ? buffer : Arrays.copyOf(buffer, length);
  }
}
