/*
 * Looks up a library's icon groups and the browse button's bitmaps as raw resource bytes and adds
 * a finding for each one that is absent, unreadable or of the wrong size. Both checks write into
 * the caller's FindingList and mark the finding with the icon's identifier or the bitmap's name.
 */
#include "checker/PictureCheck.h"
#include "checker/LibraryResources.h"
#include "checker/TextFit.h"

namespace {

std::string Number(int value) { return std::to_string(value); }

// Each char becomes one wchar_t with no code page conversion, so the names must be plain ASCII.
std::wstring Widen(const std::string& text) { return std::wstring(text.begin(), text.end()); }

} // namespace

void CheckIcon(HMODULE module, const IconRequirement& icon, FindingList& findings)
{
    Bytes group;
    std::string problem;
    if (!FindBytes(module, MAKEINTRESOURCEW(icon.id), MAKEINTRESOURCEW(14) /* RT_GROUP_ICON */, group)) {
        problem = std::string("the icon of the ") + icon.role + " is missing";
    } else {
        const std::vector<WORD> images = IconGroupImages(group.data, group.size);
        if (images.empty()) problem = "the icon group holds no images";
        // Once a problem is set no more images are looked up, so an icon group gives at most one
        // finding, for its first missing image.
        for (WORD image : images) {
            Bytes bits;
            if (problem.empty() && !FindBytes(module, MAKEINTRESOURCEW(image), MAKEINTRESOURCEW(3), bits))
                problem = "image " + Number(image) + " of the icon group is missing";
        }
    }
    if (!problem.empty()) findings.Add(Severity::Error, Problem::IconMissing, problem).iconId = icon.id;
}

void CheckBrowseBitmaps(HMODULE module, FindingList& findings)
{
    bool haveFirst = false;
    int firstWidth = 0, firstHeight = 0;
    std::string firstName;
    for (const std::string& name : BrowseBitmaps()) {
        Bytes bits;
        int width = 0, height = 0;
        if (!FindBytes(module, Widen(name).c_str(), MAKEINTRESOURCEW(2) /* RT_BITMAP */, bits) ||
            !BitmapSize(bits.data, bits.size, width, height)) {
            findings.Add(Severity::Error, Problem::BitmapMissing, "a picture of the browse button is missing").bitmap =
                name;
            continue;
        }
        // The first bitmap that can be read sets the size for the rest: if the first name is
        // missing, the second becomes the measure.
        if (!haveFirst) {
            haveFirst = true;
            firstWidth = width;
            firstHeight = height;
            firstName = name;
        } else if (width != firstWidth || height != firstHeight) {
            findings
                .Add(Severity::Error, Problem::BitmapSizeDiffers,
                     "is " + Number(width) + " x " + Number(height) + " pixels, " + firstName + " is " +
                         Number(firstWidth) + " x " + Number(firstHeight) +
                         ": the button's four pictures share one size")
                .bitmap = name;
        }
    }
}
