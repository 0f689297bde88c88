#pragma once
// The marks drawn at the end of a line (arrows, dots, ticks, squares, diamonds): the leader of
// a free text, the ends of a dimension line and drawn lines all draw them through here, and
// shorten their line by the mark's own length so that a filled or hollow mark is not crossed.
#include <cstdint>

class tPlatno;

enum tSipkaKoty : uint8_t {
    skNic = 0,
    skSipkaUzkaPlna,
    skSipkaUzkaPrazdna,
    skSipkaUzkaPrazdnaSCarou,
    skSipkaUzkaOtevrena,
    skTeckaPlna,
    skTeckaPrazdna,
    skTeckaPrazdnaSCarou,
    skCarkaSlaba,
    skCarkaSilna,
    skSipkaStredniPlna,
    skSipkaStredniPrazdna,
    skSipkaStredniPrazdnaSCarou,
    skSipkaStredniOtevrena,
    skCtverecPlny,
    skCtverecPrazdny,
    skCtverecPrazdnySCarou,
    skKosyCtverecPlny,
    skKosyCtverecPrazdny,
    skKosyCtverecPrazdnySCarou
};
constexpr int kPocetZnacekKonceCary = 20;

namespace Prvky1 {

// Draws the mark at the tip (hrotX, hrotY) of a line that comes from (odX, odY), with the
// canvas's current pen, and gives in zkraceni how far the caller shortens its line at the tip.
// A mark of zero length, a size that is not a positive finite number or an unknown mark draws
// nothing and gives 0. The brush is left clear.
void NakresliZnackuKonceCary(tPlatno *kde, uint8_t druh, double &zkraceni, double hrotX, double hrotY, double odX,
                             double odY, double velikost);
// The same shortening without drawing; the top bit of the mark byte is ignored.
double DejZkraceniCaryZnackou(uint8_t druh, double velikost);

} // namespace Prvky1
