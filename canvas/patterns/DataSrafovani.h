#pragma once
// The state of one hatch pass: the hatch angle, the dash list of the current pattern line in
// project units, and two buffers that collect dashes and dots and hand them to the canvas in
// large batches rather than one call per dash. The class belongs with the drawing context it
// draws into, but lives beside the patterns whose families it draws.
#include <array>
#include <memory>

#include "canvas/Grafika.h"
#include "canvas/patterns/SrafovaniDat.h"
#include "core/SpolecneTypy.h"

class tPlatno;

namespace SrafovaniDat {
// The sine and cosine of a hatch angle in radians. Every area of a plan hatched with one
// pattern turns by the same few angles, so the last few are remembered per thread; the
// values are those of std::sin and std::cos.
void SinCos(double uhel, double &sinus, double &kosinus);
} // namespace SrafovaniDat

class tDataSrafovaniZakladniObj : public Grafika::tSrafovaciData {
public:
    double Uhel() const { return fUhel; }
    // Radians; the sine and cosine are computed only when the angle really changes.
    void SetUhel(double aUhel);
    void SetUhelStupne(double aStupne);
    double Si() const { return fSi; }
    double Co() const { return fCo; }
    bool UhelJeZadany() const { return fUhelJeZadany; }
    // Where the dash pattern of the current hatch line starts, along the line, in the turned frame.
    double AktOriginX() const { return fAktOriginX; }
    void SetAktOriginX(double x) { fAktOriginX = x; }
    void NastavPocatekCarek(double x) override { fAktOriginX = x; }

    // Turns a point by the hatch angle about the origin.
    void Otoc(double &x, double &y) const {
        const double nx = fCo * x - fSi * y;
        y = fCo * y + fSi * x;
        x = nx;
    }

protected:
    double fUhel = 0;
    double fSi = 0, fCo = 1;
    bool fUhelJeZadany = false;
    double fAktOriginX = 0;
};

class tDataSrafovaniObj : public tDataSrafovaniZakladniObj {
public:
    static constexpr int kBodyUsecek = 800;
    static constexpr int kBody = 400;

    explicit tDataSrafovaniObj(tPlatno *aKde);
    ~tDataSrafovaniObj();
    tDataSrafovaniObj(const tDataSrafovaniObj &) = delete;
    tDataSrafovaniObj &operator=(const tDataSrafovaniObj &) = delete;

    const tSrafovaniCarky &Carky() const { return fCarky; }
    void SetCarky(const tSrafovaniCarky &c) { fCarky = c; }
    double DelkaCarek() const { return fDelkaCarek; }
    void SetDelkaCarek(double d) { fDelkaCarek = d; }

    // The dash list times the factor, with the period the pattern line already knows.
    void NastavCarky(const tSrafovaniCarky &aCarkySrc, double aKoeficient, double aDelkaCarekSrc);
    // The dash list times the factor; the period is the sum of the scaled absolute lengths.
    void NastavCarky(const tSrafovaniCarky &aCarkySrc, double aKoeficient);

    // A dash or a dot in the turned frame; turned back to project coordinates here.
    void PridejUseckuDoBufferu(double x1, double y1, double x2, double y2);
    void PridejBodDoBufferu(double x, double y);
    // Draws what the buffers hold: the dashes first, then the dots.
    void VykresliBuffery();

    int BufferUsecekPocetBodu() const { return fBufferUsecekPocetBodu; }
    // The buffers come from a pool of the drawing thread and go back to it: a plan hatches
    // thousands of areas, each in a pass of its own, and clearing 19 kB for every one of them
    // cost more than many of their hatches.
    struct tBuffery {
        std::array<tBod, kBodyUsecek> Usecky;
        std::array<tBod, kBody> Body;
    };
    int BufferBoduPocetBodu() const { return fBufferBoduPocetBodu; }

private:
    void VykresliBufferUsecek();
    void VykresliBufferBodu();

    tPlatno *fKde;
    tSrafovaniCarky fCarky;
    double fDelkaCarek = 0;
    std::unique_ptr<tBuffery> fBuffery;
    int fBufferUsecekPocetBodu = 0;
    int fBufferBoduPocetBodu = 0;
};
