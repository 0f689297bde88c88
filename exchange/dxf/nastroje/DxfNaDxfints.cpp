// Build tool: turns the makers' DXF drawings the program carries into the compact internal
// format that the catalogue reads. Usage: hortana_dxfints <input.dxf> <output.dxfints>
#include <cstdio>

#include "core/Chyby.h"
#include "exchange/dxf/Dxf.h"

int main(int argc, char **argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s input.dxf output.dxfints\n", argv[0]);
        return 2;
    }
    try {
        tDxf d;
        d.LoadFromFile(QString::fromLocal8Bit(argv[1]));
        d.InternalSaveToFile(QString::fromLocal8Bit(argv[2]));
    } catch (const ExHortana &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
