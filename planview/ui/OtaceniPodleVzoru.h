#pragma once
// Ready angles for dialogs that turn something (an oblique guide line, the grid): two
// directions taken from the selected element, and small icons that show an angle as a ray
// with its value beneath.
#include <QIcon>
#include <QImage>
#include <QSize>
#include <functional>
#include <vector>

class QFont;
class QLabel;
class tProjekt;

// Two reference directions taken from the project's selection: the two sides at the active
// vertex, or the element's own angle and the angle a quarter turn on.
struct tOtaceniPodlePrvku {
    double UhlyRad[2] = {0, 0};
    bool UhlyPlatne[2] = {false, false};
    // The directions are the sides at an active vertex (else an element's angle).
    bool PodleBodu = false;

    void Init();
    // Fills the record from the selection; nothing is valid without a project or selection.
    // From an active vertex, direction 0 (when any is valid) is the side toward the left.
    void ZjistiUhlyPodlePrvku(const tProjekt *projekt);
    // Swaps the two directions together with their flags.
    void ProhodBody();
    // "Podle stran prvku:" for the sides of a vertex, else "Podle prvku:".
    void NastavPopisek(QLabel *popisek) const;
};

// The angle icons of the turning dialogs: pictures of one size, added in order.
class tSeznamIkonUhlu {
public:
    explicit tSeznamIkonUhlu(QSize velikost = QSize(48, 48)) : Velikost(velikost) {}
    int Count() const { return int(Obrazky.size()); }
    void Clear() {
        Obrazky.clear();
        Kresleni.clear();
    }
    const QImage &operator[](int i) const { return Obrazky[size_t(i)]; }
    // The icon of picture i, painted anew at the density of each screen that shows it (the
    // label's text stays sharp); an empty icon for an index outside the list.
    QIcon Ikona(int i) const;

    QSize Velikost;
    std::vector<QImage> Obrazky;  // ARGB32; white pixels were made transparent
    // How picture i is painted at a pixel size; none for a blank picture.
    std::vector<std::function<QImage(QSize)>> Kresleni;
};

namespace OtaceniPodleVzoru {
// The angle in degrees brought to 0..360: whole turns are taken away toward zero (with 360
// and 1/360 held as single-precision numbers, so results agree with the stored angles of
// older files), a negative remainder gets 360 added.
double UhelDo360(double stupne);
// Draws one icon of the list's size and adds it: the angle's value "%.1f°" in blue at the
// bottom and, above it, a black ray of width 3 from the centre with a grey line of width 1
// in the reference direction, or without a reference a black line through the centre.
// Angles in radians; the reference line is drawn only with maReferenci.
void PridejIkonuUhlu(tSeznamIkonUhlu &seznam, const QFont &pismo, double uhelRad, bool maReferenci = false,
                     double referenceRad = 0);
// Adds blank (fully transparent) pictures until the list holds pocet of them.
void DoplnIkony(tSeznamIkonUhlu &seznam, int pocet);
} // namespace OtaceniPodleVzoru
