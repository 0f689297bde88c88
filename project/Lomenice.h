#pragma once
// The base of every element whose shape is one or more lines of vertices: areas and paths,
// water, walls, fences, buildings, plantings in rows and groups, networks, boundaries and
// the rest. It keeps the lines, stores them and implements the vertex editing of the plan
// window, orientation, flips, resizing, area and length.
#include <algorithm>
#include <typeinfo>
#include <utility>
#include <vector>

#include "project/PametPrvku.h"
#include "project/PrvekPudorysu.h"

// The vertices of a line come from the element pools too: opening a project makes one run per
// line, and the ordinary heap would be the slowest step of reading a plain polyline.
template <typename T> struct tAlokatorPrvku {
    using value_type = T;
    tAlokatorPrvku() = default;
    template <typename U> tAlokatorPrvku(const tAlokatorPrvku<U> &) noexcept {}
    T *allocate(std::size_t n) {
        if (n > std::size_t(-1) / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T *>(PametPrvku::Alokuj(n * sizeof(T)));
    }
    void deallocate(T *p, std::size_t n) noexcept { PametPrvku::Uvolni(p, n * sizeof(T)); }
    template <typename U> bool operator==(const tAlokatorPrvku<U> &) const noexcept { return true; }
};
using tVrcholyCary = std::vector<tVrchol, tAlokatorPrvku<tVrchol>>;
inline bool operator==(const tVrcholyCary &a, const std::vector<tVrchol> &b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

// One line: vertices in element coordinates (relative to the insertion point, unrotated).
struct tLomenaCara {
    int32_t tCary = 0;   // line flags
    double Shift1 = 0;   // two values stored with the line (from the older format)
    double Shift2 = 0;
    tVrcholyCary Vrcholy;

    int32_t PocetVrcholu() const { return int32_t(Vrcholy.size()); }
};

// The lines of a polyline. Most elements have exactly one line, so that one is kept inside the
// element and only a second line moves them all into a separately allocated array: reading a
// list of a hundred thousand plain polylines then costs one allocation less per element. The
// lines stay contiguous, so indexing, iterating and pointers work as with a vector.
class tCaryLomenice {
public:
    using value_type = tLomenaCara;
    using iterator = tLomenaCara *;
    using const_iterator = const tLomenaCara *;

    tCaryLomenice() = default;
    tCaryLomenice(const tCaryLomenice &) = default;
    tCaryLomenice &operator=(const tCaryLomenice &) = default;
    tCaryLomenice(tCaryLomenice &&jine) noexcept { *this = std::move(jine); }
    tCaryLomenice &operator=(tCaryLomenice &&jine) noexcept {
        if (this == &jine) return *this;
        fJedna = std::move(jine.fJedna);
        fMaJednu = jine.fMaJednu;
        fVice = std::move(jine.fVice);
        jine.fJedna = tLomenaCara{};
        jine.fMaJednu = false;
        jine.fVice.clear();
        return *this;
    }

    size_t size() const { return fMaJednu ? 1 : fVice.size(); }
    bool empty() const { return size() == 0; }
    tLomenaCara *data() { return fMaJednu ? &fJedna : fVice.data(); }
    const tLomenaCara *data() const { return fMaJednu ? &fJedna : fVice.data(); }
    tLomenaCara &operator[](size_t i) { return data()[i]; }
    const tLomenaCara &operator[](size_t i) const { return data()[i]; }
    tLomenaCara &at(size_t i);
    const tLomenaCara &at(size_t i) const { return const_cast<tCaryLomenice *>(this)->at(i); }
    tLomenaCara &front() { return data()[0]; }
    const tLomenaCara &front() const { return data()[0]; }
    tLomenaCara &back() { return data()[size() - 1]; }
    const tLomenaCara &back() const { return data()[size() - 1]; }
    iterator begin() { return data(); }
    iterator end() { return data() + size(); }
    const_iterator begin() const { return data(); }
    const_iterator end() const { return data() + size(); }

    // A fresh element being read has nothing to clear (the unused inline line is empty).
    void clear() {
        if (fMaJednu || !fVice.empty()) Vyprazdni();
    }
    void reserve(size_t n) {
        if (n > 1) DoPole().reserve(n);
    }
    // New lines are empty (no vertices, no flags).
    void resize(size_t n);
    void push_back(tLomenaCara cara);
    template <typename... A> tLomenaCara &emplace_back(A &&...a) {
        // A reader adds its one line in place: an unused inline line is always empty.
        if constexpr (sizeof...(A) == 0) {
            if (!fMaJednu && fVice.empty()) {
                fMaJednu = true;
                return fJedna;
            }
        }
        push_back(tLomenaCara{std::forward<A>(a)...});
        return back();
    }
    iterator erase(const_iterator pozice);
    iterator insert(const_iterator pozice, tLomenaCara cara);

private:
    void Vyprazdni();
    // Moves the inline line, if any, into the array and returns the array.
    std::vector<tLomenaCara> &DoPole();

    tLomenaCara fJedna;
    bool fMaJednu = false;            // fJedna is the only line (then fVice is empty)
    std::vector<tLomenaCara> fVice;   // the lines when there are none or more than one
};

class tLomenice : public tPrvekPudorysu {
public:
    // Declared capacities: stored records beyond them are refused.
    static constexpr int kMaxCar = 101;
    static constexpr int kMaxVrcholu = 10001;

    explicit tLomenice(tProjekt *projekt) : tPrvekPudorysu(projekt) {}
    ~tLomenice() override;

    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Inicializace(tProjekt *projekt) override;
    // For the class TridaSBeznymDokoncenim names only: its initialising, plant conversion and
    // repair are this class's own, which look at the element alone.
    bool DokonciPriCteni(tProjekt *projekt) override;
    void Changed(tTypZmeny zmena, double dx, double dy) override;
    int32_t Param() const override { return parMaCary | parPridavaBody; }

    // The element's own lines, and after them the label's leader when the kind shows one.
    int16_t DejPocetCar() const override { return int16_t(fCary.size() + (MaVynasecku() ? 1 : 0)); }
    // The element's own lines only: a kind may report further lines of its own (a plant
    // label), which are not in fCary and must never index it.
    int16_t PocetVlastnichCar() const { return int16_t(fCary.size()); }
    int32_t DejPocetBodu(int16_t cara) const override;
    tBodCary DejBodCary(int16_t cara, int32_t bod) const override;
    void ZmenBodCary(int16_t cara, int32_t bod, uint32_t shift, const tVrchol &v) override;
    int32_t DejTypCary(int16_t cara) const override;
    // A leader's points are placed freely: no right angles forced on them.
    bool PovolenoOrto(int16_t cara, int32_t bod) const override;
    tVrchol *DejUkazatelNaVrcholy(int16_t cara) { return fCary[size_t(cara)].Vrcholy.data(); }
    const tLomenaCara &Cara(int16_t cara) const { return fCary[size_t(cara)]; }

    void VytvorCaru(int32_t pocet, const tVrchol *vrcholy, int32_t tCary);
    void OdstranCaru(int16_t cara, bool odstranitZaznam);
    void OdstranCary() { fCary.clear(); }

    void PripravObalku() override;
    double HowFar(double ax, double ay) override;
    double HowFarCary(double ax, double ay, int16_t &cara, int32_t &bod, int16_t vynechat,
                      bool jenEditovatelne) override;
    void PridejBod(double nx, double ny, int16_t &cara, int32_t &bod) override;
    // The base snapping, reading the lines where they lie.
    void PrichytKPrvku(const tPrichytavani *volby, const tBod &bod, tBod &prichyceny, double &minimum,
                       int32_t &druhCile) override;
    void OdstranBod(int16_t cara, int32_t bod, int16_t &vCara, int32_t &vBod) override;
    bool ZmenilBod(tPlatno *kde, int16_t cara, int32_t bod) override;
    void PreklopPrvekVodorovne(double stredX, double stredY) override;
    void PreklopPrvekSvisle(double stredX, double stredY) override;
    void ZmenVelikost(double faktor, bool iPosunout) override;
    double SpocitejPlochu() override;
    double SpocitejDelku(bool jenDelka) override;
    void ImportZeStareVerze_Get(TStream &s, tImportInfo &info) override;
    void ImportZeStareVerze_Get2(TStream &s, tImportInfo &info) override;

    // Added operations, in their order.
    virtual void PridejBod2(double nx, double ny, int16_t cara, int32_t bod, bool predNej);
    virtual void OptimalizujStred();
    virtual void VykresliSrafy(tPlatno *kde, int16_t prvniCara, int16_t posledniCara,
                               const tSrafovaniVPudoryseObj *srafovani);

    // Whether SpocitejPlochu() < 0, told without measuring the whole area where the outline
    // turns the positive way: opening a project asks this of every closed outline. A kind
    // that measures its area its own way answers this its own way too.
    virtual bool PlochaJeZaporna();
    // Whether the lines close round an area: a closed line, or lines whose last vertex comes
    // back onto the first. An open line (a fence along one side, an L-shaped wall) encloses
    // nothing, so the selection's total area counts none for it. A kind that measures its area
    // on an outline of its own (a path's width, a paved area) encloses it always.
    virtual bool ObepinaPlochu() const;

    // Keeps a closed outline clockwise (y up).
    void OpravSmer();
    // Told after the vertices of line cara were put in the opposite order (the outline made
    // clockwise again, or turned round by the user): a kind that keeps things by side number
    // follows its sides to their new numbers.
    virtual void PoObraceniCary(int16_t /*cara*/) {}
    // Whether the user's "turn the line round" turns line cara: not a line marked never to
    // turn, nor one the element would turn back itself as soon as it is read again (an undo
    // step or the saved project).
    virtual bool CaruLzeObratit(int16_t cara) const;

protected:
    // The most derived class that may finish itself right after its record: one that adds
    // nothing to initialising, converting plants, repairing or measuring the area names
    // itself here. The default names this class alone, so that a derived kind that changes
    // any of them is finished in the walk after reading as before without having to know.
    virtual const std::type_info &TridaSBeznymDokoncenim() const { return typeid(tLomenice); }

    // The sum the area of all lines one after another starts from (PresneMereni::tSoucetPlochy).
    double SoucetPlochyCar() const;

    // A plan point in element coordinates.
    tBod DoSouradnicPrvku(double x, double y) const;
    // Distance in device pixels between two element points, or -1 without a context.
    double VzdalenostVPixelech(tPlatno *kde, const tVrchol &a, const tVrchol &b) const;

    // The label's leader: a kind whose label can be moved away from the element (a planting,
    // a bed, a pipe) shows the leader as one more line after its own, so the plan's handles
    // drag its ends like any other point. The kind says whether it shows one now and answers
    // for its points; the line functions above route the leader's index here.
    virtual bool MaVynasecku() const { return false; }
    virtual int32_t PocetBoduVynasecky() const { return 2; }
    virtual tBodCary BodVynasecky(int32_t /*bod*/) const { return {}; }
    virtual void ZmenBodVynasecky(int32_t /*bod*/, uint32_t /*shift*/, const tVrchol & /*v*/) {}
    virtual int32_t TypCaryVynasecky() const { return 0x4201; }
    // Whether the line index names the leader.
    bool JeVynasecka(int16_t cara) const { return cara >= 0 && cara == PocetVlastnichCar() && MaVynasecku(); }

    tCaryLomenice fCary;
};
