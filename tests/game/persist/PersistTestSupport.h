#pragma once

#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace persist_test {

// The scramble key of the save files, spelled out here rather than taken from the
// game: players' files were written with it, so a game built with another key
// must fail these tests.
constexpr unsigned char kSaveFileKey = 0x5B;

// The bytes of a file as they are on disk ("" when it cannot be read).
std::string fileBytes(const std::string& path);
// Every byte XOR-ed with kSaveFileKey; applying it twice restores the bytes.
std::string scrambled(std::string bytes);
// The bytes of a save file with the scrambling undone: the plain msgpack record.
std::string plainRecord(const std::string& path);
// Scrambles a plain record and writes it as the whole file.
void writePlainRecord(const std::string& path, const std::string& plain);

// Whether the build found a python3 with the msgpack module for decodedSaveFile.
bool hasSecondDecoder();
// The JSON that a second msgpack implementation (decode_save.py) prints for the
// save file at `path`, unscrambled with kSaveFileKey; "decoder failed: …" with
// its output when it fails.
std::string decodedSaveFile(const std::string& path);

// "94 90 90 90 90" for the bytes, upper-case hexadecimal pairs separated by spaces.
std::string hex(const std::string& bytes);
// The inverse of hex(); spaces between pairs are optional.
std::string bytes(const std::string& hexText);
// A raw string as msgpack's old raw forms write it (the forms under test are
// spelled out by hand in the format tests; this serves records built for input).
std::string raw(const std::string& text);

// A Matrixi record, [width, height, [cells]], written out by hand for input:
// sizes below 128 and cells from -32 to 127, each in its one-byte form.
std::string plainMatrix(int width, int height, const std::vector<int>& cells);
// A 7 × 7 board record whose every cell is `fill`.
std::string plainBoard(int fill);
// A saved round of one entry per list: [[matrix], [string], [clock], [score]].
std::string plainRound(const std::string& matrix, const std::string& string,
                       const std::string& clock, const std::string& score);

// A writable directory of the test's own, and every global instance released at
// the end, before the fixture checks that the test's objects were all freed.
class PersistTest : public roost::testing::EngineTest {
 protected:
  void TearDown() override;

  std::string file(const std::string& name) const { return dir.file(name); }
  bool loggedFor(const std::string& line, const std::string& name) const {
    return reports.logged(line + ": " + file(name));
  }

  roost::testing::TempDir dir;
};

}  // namespace persist_test
