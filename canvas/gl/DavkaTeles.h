#pragma once
// Small solids of one pass gathered in the eye's space and drawn together. A plan of tens of
// thousands of plants seen whole shows each crown a few pixels across: drawing each with its
// own attribute groups and calls costs the software rasteriser hundreds of times what its few
// faces do. Gathered, their faces are taken through the model matrix current when they are
// added (a turn and a shift: the eye's, the element's place), so they land where they would
// have, lit by the same lights with the same normals; the depth test makes the order in which
// opaque faces come irrelevant. Main thread only.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace D3 {

// A solid's faces as triangles in its own coordinates: a point and a normal of three floats
// and an RGBA colour a vertex. The faces of Jednostranne are drawn under the face culling the
// drawing found, those of Oboustranne with culling off.
struct tSitTelesa {
    struct tCast {
        std::vector<float> Body, Normaly;
        std::vector<uint8_t> Barvy;
        size_t Vrcholu() const { return Body.size() / 3; }
        // Adds a vertex.
        void Pridej(float x, float y, float z, float nx, float ny, float nz, const uint8_t barva[4]) {
            Body.insert(Body.end(), {x, y, z});
            Normaly.insert(Normaly.end(), {nx, ny, nz});
            Barvy.insert(Barvy.end(), barva, barva + 4);
        }
    };
    tCast Jednostranne, Oboustranne;
    bool Prazdna() const { return Jednostranne.Body.empty() && Oboustranne.Body.empty(); }
};

// Off: nothing is gathered, every solid is drawn on its own (for comparisons).
inline bool SlucovatMalaTelesa = true;

// Opens a gathering for the pass about to draw in the current context; a pass drawn while
// another waits gets one of its own.
void OtevriDavkuTeles();
// Closes the last gathering opened: what it holds is drawn (vykreslit, in the context it was
// opened in) or dropped (a pass that failed).
void ZavriDavkuTeles(bool vykreslit);
// Whether solids are being gathered now: a pass opened a gathering in the current context, no
// receiver takes faces and no display list is being compiled.
bool DavkaTelesOtevrena();
// Gathers the solid under the current model matrix; false (nothing gathered) when no
// gathering is open or the matrix is more than a turn and a shift, so that the caller draws it
// itself.
bool PridejDoDavky(const tSitTelesa &sit);
// How many solids the gatherings have drawn since the program started.
size_t PocetTelesZDavek();

// Opens a pass's gathering for its scope; ended without Dokonci (an exception) it drops it.
class tDavkaPruchodu {
public:
    tDavkaPruchodu() { OtevriDavkuTeles(); }
    ~tDavkaPruchodu() {
        if (!fHotovo) ZavriDavkuTeles(false);
    }
    void Dokonci() {
        if (fHotovo) return;
        fHotovo = true;
        ZavriDavkuTeles(true);
    }
    tDavkaPruchodu(const tDavkaPruchodu &) = delete;
    tDavkaPruchodu &operator=(const tDavkaPruchodu &) = delete;

private:
    bool fHotovo = false;
};

}  // namespace D3
