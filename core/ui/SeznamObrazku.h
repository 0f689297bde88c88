#pragma once
// Indexed picture lists shared by many windows (toolbar pictures, element buttons, photo
// marks). A list keeps its pictures as loaded, for 96 pixels per inch, and every icon it
// hands out draws them for the density of the screen that asks: up to 124 ppi the picture is
// centred unscaled in the larger cell (small icons stay sharp), above that it is resampled
// smoothly. Pictures given as SVG are drawn at the asked size instead. Each screen asks for
// its own size, so a window on a second monitor of another density gets its own pictures.
#include <QIcon>
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

// The cell size of a picture of `zaklad` at `ppi` (rounded to the nearest pixel).
QSize VelikostProPpi(QSize zaklad, int ppi);
// The picture for a density: unchanged at 96 ppi and below; centred unscaled up to 124 ppi
// unless `vynutit`; else resampled to the cell size.
QImage UpravVelikostObrazku(const QImage &zaklad, int ppi, bool vynutit = false);

class tSeznamObrazku {
public:
    explicit tSeznamObrazku(QSize velikost = QSize(16, 16), bool vynutit = false)
        : fVelikost(velikost), fVynutit(vynutit) {}

    QSize Velikost() const { return fVelikost; }
    int Pocet() const { return int(fObrazky.size()); }
    // Adds a picture (scaled to the list's size when it has another) and returns its index.
    int Pridej(const QImage &obrazek);
    // Adds an SVG file (or resource); a file that cannot be read adds an empty picture.
    int PridejSvg(const QString &soubor);
    // A picture of one tile per cell of a strip (pictures side by side, the list's size each).
    void PridejPas(const QImage &pas);

    // The picture at `ppi`; an empty one for an index outside the list.
    QImage Obrazek(int index, int ppi) const;
    // An icon drawing the picture for whatever size and density it is asked.
    QIcon Ikona(int index) const;

    // A picture painted by the program (a shape drawn by an element, a line end): the function
    // paints it at the pixel size it is given, so it is painted anew for each density instead
    // of being resampled from its 96-ppi picture.
    using tKresleni = std::function<QImage(QSize)>;
    static QIcon IkonaKreslena(QSize velikost, tKresleni kresli);

    struct tPolozka {
        QImage Obrazek;  // as loaded, 96 ppi
        QString Svg;     // or the SVG source it is drawn from
        tKresleni Kresli;  // or the function that paints it
    };
    static QImage ObrazekPolozky(const tPolozka &p, QSize velikost, bool vynutit, int ppi);

private:
    QSize fVelikost;
    bool fVynutit;
    std::vector<tPolozka> fObrazky;
};
