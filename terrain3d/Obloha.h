#pragma once
// The sky of the 3D views: thirty panoramic pictures "Nebe01.jpg" to "Nebe30.jpg" in the
// data folder, each with its own sun azimuth so that the shadows agree with it, mapped onto
// a dome about the eye in tiles of at most 128 pixels.
#include <QImage>
#include <QString>

class tPlatno;
struct tSlunce;

class tObloha {
public:
    static constexpr int PocetSnimkuOblohy = 30;
    // "Nebe01.jpg" for picture 0; empty outside 0..29.
    static QString DejJmenoSouboru(int i);
    // The sun's azimuth in picture i, radians; 0 outside 0..29.
    static double DejPoziciSlunceX(int i);

    // Loads the picture (the data folder + name) at least at the needed size (0: full size);
    // the same picture already loaded large enough stays. False when it cannot be read: the
    // picture is then empty and the sky shows its plain colour.
    bool Load(const QString &jmeno, int potrebnaSirka = 0, int potrebnaVyska = 0);
    bool IsPrepared() const { return fBitmap.width() > 0 && fBitmap.height() > 0; }
    void Clear();
    // Uploads one tile of the picture (rows x columns) as the current 2D texture: nothing
    // without a picture or when the tiles do not divide it.
    void mglPriprav(int sloupec, int radek, int radku, int sloupcu) const;
    const QImage &Bitmapa() const { return fBitmap; }
    QString AktFile() const { return fAktFile; }
    int OrigX = 0, OrigY = 0;

private:
    QImage fBitmap;  // RGB888, the top row the zenith
    QString fAktFile;
};

// The one sky picture of the program (main thread).
tObloha &Obloha();

namespace SkyDome {
// The largest tile edge of at most 128 pixels (a power of two) that divides both sides;
// columns and rows of the picture in such tiles.
int HranaDlazdice(int sirka, int vyska);
// Draws the dome of height H and radius R about the modelview's origin; with a picture its
// tiles, only those that can show.
void Draw(const tObloha *obloha, double H, double R);
// How many tiles the last Draw drew and left out (for tests and the benchmark).
int PocetNakreslenychDlazdic();
int PocetVynechanychDlazdic();
} // namespace SkyDome

namespace Obloha3D {
// The scene's sky: picture cislo (0..29) turned so that its sun stands where the computed sun
// does, on a dome of 800 about the eye. A picture that is missing or damaged draws nothing.
void KresliOblohu(tPlatno *Kde, int cislo, double sever, const tSlunce &slunce);
} // namespace Obloha3D
