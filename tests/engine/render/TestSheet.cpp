/*
 * Builds the pictures and the plist for a small sprite sheet that tests can load. One table holds
 * the frames' plist entries, while the texture is painted by separate code, so a frame that moves
 * must be changed in both places. Writing the sheet renders the texture, saves it as a PNG and
 * puts the plist beside it under the same base name.
 */
#include "TestSheet.h"

#include <sstream>

#include "support/TempDir.h"

namespace roost::testing {

namespace {

// Text fields are in plist notation and are written out unchanged.
struct FrameEntry {
  const char* name;
  const char* rect;
  const char* offset;
  bool rotated;
  const char* sourceSize;
};

// A turned frame's rect keeps the upright size: "arrow-turned.png" says 8 × 12 but covers 12 × 8
// pixels of the texture, x 12 to 23 and y 0 to 7.
constexpr FrameEntry kFrames[] = {
    {sheet::kArrow, "{{0,0},{8,12}}", "{0,0}", false, "{8,12}"},
    {sheet::kArrowTurned, "{{12,0},{8,12}}", "{0,0}", true, "{8,12}"},
    {sheet::kCorner, "{{0,16},{4,4}}", "{2,-2}", false, "{8,8}"},
    {sheet::kWhiteFrame, "{{16,16},{8,8}}", "{0,0}", false, "{8,8}"},
    {sheet::kGhost, "{{28,16},{8,8}}", "{0,0}", false, "{8,8}"},
};

void fill(RgbaImage& image, int x0, int y0, int w, int h, Color4B color) {
  for (int y = y0; y < y0 + h; ++y) {
    for (int x = x0; x < x0 + w; ++x) image.setPixel(x, y, color);
  }
}

}  // namespace

RgbaImage arrowPicture() {
  RgbaImage arrow(8, 12);
  for (int y = 0; y < 12; ++y) {
    // The column test comes first, so green runs through both halves; rows 0 to 5 are red and 6 to
    // 11 blue.
    for (int x = 0; x < 8; ++x) arrow.setPixel(x, y, x == 0 ? kGreen : y < 6 ? kRed : kBlue);
  }
  return arrow;
}

RgbaImage sheetTexture() {
  RgbaImage texture(40, 32);
  const RgbaImage arrow = arrowPicture();
  // Both copies come from the same picture, so they can't drift apart. The green pixel (0, 0) goes
  // to (23, 0) in the turned copy and (0, 11) to (12, 0): the left column becomes the top row.
  for (int y = 0; y < arrow.height; ++y) {
    for (int x = 0; x < arrow.width; ++x) {
      texture.setPixel(x, y, arrow.pixelAt(x, y));
      // Turned clockwise: the picture's pixel (x, y) lands at (h - 1 - y, x).
      texture.setPixel(12 + (arrow.height - 1 - y), x, arrow.pixelAt(x, y));
    }
  }
  fill(texture, 0, 16, 4, 4, kYellow);
  fill(texture, 16, 16, 8, 8, kWhite);
  fill(texture, 28, 16, 8, 8, kHalfWhite);
  return texture;
}

// The name goes into the XML unescaped, so it must hold no markup characters such as & or <.
std::string writeTestSheet(const TempDir& dir, const std::string& name, bool withMetadata) {
  std::ostringstream plist;
  plist << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
        << "<key>frames</key>\n<dict>\n";
  for (const FrameEntry& frame : kFrames) {
    plist << "<key>" << frame.name << "</key>\n<dict>\n"
          << "<key>rect</key><string>" << frame.rect << "</string>\n"
          << "<key>offset</key><string>" << frame.offset << "</string>\n"
          << "<key>rotated</key>" << (frame.rotated ? "<true/>" : "<false/>") << "\n"
          << "<key>sourceSize</key><string>" << frame.sourceSize << "</string>\n</dict>\n";
  }
  plist << "</dict>\n";
  if (withMetadata) {
    plist << "<key>metadata</key>\n<dict>\n<key>textureFileName</key><string>" << name
          << ".png</string>\n<key>version</key><integer>1</integer>\n</dict>\n";
  }
  plist << "</dict>\n</plist>\n";
  savePng(sheetTexture(), dir.file(name + ".png"));
  return dir.write(name + ".plist", plist.str());
}

}  // namespace roost::testing
