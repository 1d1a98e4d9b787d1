package android.os;

import android.media.StandIns;
import java.io.Closeable;
import java.io.File;
import java.io.FileDescriptor;
import java.io.FileInputStream;
import java.io.FileNotFoundException;
import java.io.IOException;

// Opens the file for real and tells StandIns, so that the tests see which file
// a descriptor is, and which are left open.
public class ParcelFileDescriptor implements Closeable {
  public static final int MODE_READ_ONLY = 0x10000000;

  private final FileInputStream stream;
  private final FileDescriptor fd;

  private ParcelFileDescriptor(FileInputStream stream, FileDescriptor fd) {
    this.stream = stream;
    this.fd = fd;
  }

  public static ParcelFileDescriptor open(File file, int mode) throws FileNotFoundException {
    FileInputStream stream = new FileInputStream(file);
    try {
      FileDescriptor fd = stream.getFD();
      StandIns.opened(fd, file.getPath());
      return new ParcelFileDescriptor(stream, fd);
    } catch (IOException e) {
      throw new FileNotFoundException(file.getPath() + ": " + e);
    }
  }

  public FileDescriptor getFileDescriptor() {
    return fd;
  }

  @Override
  public void close() throws IOException {
    StandIns.closed(fd);
    stream.close();
  }
}
