/*
 * Builds the spoken text from the command's name, the scene's input numbers and the folder path,
 * and keeps no state between calls; all the numbers go through ShortestRealText, so coordinates
 * and colour shares are written alike.
 */
#include "view/PictureDescription.h"

#include "core/text/PlainNumberText.h"

using namespace core;

namespace {

std::string Point(double x, double y, double z)
{
    std::string text = "(";
    text += ShortestRealText(x);
    text += ", ";
    text += ShortestRealText(y);
    text += ", ";
    text += ShortestRealText(z);
    text += ")";
    return text;
}

}  // namespace

std::string PictureDescription(const char* command, const InputRecord& scene, const std::filesystem::path& stageFolder)
{
    // Appended piece by piece: see tintrax_warnings in CMakeLists.txt.
    std::string text = "After \"";
    // The name is appended as a C string, so it must be non-null and end in a null character.
    text += command;
    text += "\": the triangle ";
    text += Point(scene.x1, scene.y1, scene.z1);
    text += ", ";
    text += Point(scene.x2, scene.y2, scene.z2);
    text += ", ";
    text += Point(scene.x3, scene.y3, scene.z3);
    text += " lit from ";
    text += Point(scene.lx, scene.ly, scene.lz);
    text += " in the colour ";
    // The colour shares are printed as the scene holds them, without scaling.
    text += ShortestRealText(scene.red);
    text += " % red, ";
    text += ShortestRealText(scene.green);
    text += " % green, ";
    text += ShortestRealText(scene.blue);
    text += " % blue. The stage files are in ";
    text += stageFolder.string();
    text += ".";
    return text;
}

std::string EmptyPictureDescription()
{
    return "Empty: neither \"Prikazi trikotnik\" nor \"Sencenje\" has run yet.";
}
