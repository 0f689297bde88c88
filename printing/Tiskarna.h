#pragma once
// What the page data need to know of a printer: its device capabilities for the current
// paper and orientation. The program reads them from a QPrinter (tTiskarnaQt); tests give
// fixed values.
#include <cstdint>

struct tSchopnostiTiskarny {
    int32_t BitsPixel = 0;        // colour bits per pixel of one plane
    int32_t Planes = 0;           // colour planes
    int32_t LogPixelsX = 0;       // resolution, dots per inch
    int32_t LogPixelsY = 0;
    int32_t PhysicalOffsetX = 0;  // printable area's offset from the paper's top left corner
    int32_t PhysicalOffsetY = 0;
    int32_t HorzRes = 0;          // printable area, device pixels
    int32_t VertRes = 0;
    int32_t PhysicalWidth = 0;    // the whole paper, device pixels
    int32_t PhysicalHeight = 0;
};

class ITiskarna {
public:
    virtual ~ITiskarna() = default;
    virtual tSchopnostiTiskarny DejSchopnosti() const = 0;
};
