/*
 * Names and encodes the report-size drawing of a picture, taking both from the same two size
 * constants.
 */
#include "record/printed_picture.h"

#include "graphkit/picture_files.h"
#include "graphkit/png_image.h"
#include "graphkit/render.h"

namespace Record {

std::string PrintedPictureName(int number) {
  std::string name = GraphKit::PictureFileName(number);
  // The size goes before the extension's dot: "picture-007.png" becomes
  // "picture-007-1280x960.png".
  name.insert(name.rfind('.'), "-" + std::to_string(GraphKit::Render::ReportWidth) + "x" +
                                   std::to_string(GraphKit::Render::ReportHeight));
  return name;
}

std::string PrintedPicturePng(const GraphKit::Picture& picture) {
  return GraphKit::EncodePng(GraphKit::Render::AtSize(picture, GraphKit::Render::ReportWidth,
                                                      GraphKit::Render::ReportHeight));
}

}  // namespace Record
