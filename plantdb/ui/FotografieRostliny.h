#pragma once
// The strip of a plant's photos below a plant list: the photos are gathered from the albums
// and decoded one after another by a background reader, so the window stays responsive; each
// thumbnail appears as it is ready. Clicks on a thumbnail go to the owner.
#include <QImage>
#include <QMutex>
#include <QThread>
#include <QWidget>
#include <functional>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QTimer;
class QToolButton;
class tDreviny;
class tFotka;
class tRostlinyProjektu;

// Decodes a queue of photos off the main thread, shrunk to at most a given size. Exactly one
// result per queue item, in queue order (a null picture for a photo that could not be read).
// Stopping is cooperative: the thread looks at the request between photos.
class tFotoReader : public QThread {
    Q_OBJECT
public:
    explicit tFotoReader(int id, QObject *parent = nullptr);
    ~tFotoReader() override;

    // Only items added before the start are read.
    void PridejKNacteni(const QString &soubor, tFotka *data);
    void PozadovaneRozmery(int maxSirka, int maxVyska, bool zmensit);
    QImage DejNactenouFotku(int poradi) const;
    tFotka *DejDataFotky(int poradi) const;
    int PraveNacteneFoto() const;
    int Pocet() const;
    int Id() const { return fId; }

    // One photo as the reader loads it: null when missing, unreadable or larger than the
    // decoder allows; shrunk to fit the box when asked.
    static QImage NactiFotku(const QString &soubor, int maxSirka, int maxVyska, bool zmensit);

signals:
    // After each processed item (also a failed one), and once at the end, also when stopped.
    void Nacteno(int poradi, int id);
    void Dokonceno(int id);

protected:
    void run() override;

private:
    const int fId;
    mutable QMutex fZamek;
    std::vector<std::pair<QString, tFotka *>> fNacist;
    std::vector<QImage> fNactene;
    int fPraveNacteneFoto = -1;
    int fMaxSirka = 256, fMaxVyska = 256;
    bool fZmensovat = true;
};

class TfrFotografieRostlinyFrame : public QWidget {
    Q_OBJECT
public:
    explicit TfrFotografieRostlinyFrame(QWidget *parent = nullptr);
    ~TfrFotografieRostlinyFrame() override;

    // The owner's click handler and whether the first thumbnail is clicked by itself.
    void Nastav(std::function<void(tFotka *)> kliknuti, bool autoKliknoutNaPrvni = false);
    // The same with a handler that a right click on a thumbnail calls before the copy menu
    // opens.
    void Nastav(std::function<void(tFotka *)> kliknuti, std::function<void(tFotka *)> kliknutiPravym,
                bool autoKliknoutNaPrvni);
    // With a dresser set, every thumbnail gets a label of its own size on top (clicks pass
    // through to the thumbnail) that the owner dresses for the photo, e.g. with a mark that the
    // photo is left out of a print. It is called for each new thumbnail and by ObnovOverlay.
    void NastavOverlay(std::function<void(QLabel *overlay, tFotka *)> nastav);
    // Dresses the overlays of the photo's thumbnails again after the owner's state changed.
    void ObnovOverlay(tFotka *fotka);
    // The photos of a plant (a databank or project plant index; negative shows nothing),
    // from the albums allowed; an empty type set (bits of the photo types) shows all. The
    // same plant is gathered again only when forced.
    void NechNacistFotky(int rostlina, const tDreviny *db, const tRostlinyProjektu *projekt, bool vynutit,
                         bool povolitVlastni, bool povolitProgramu, bool povolitJehlicnany, uint16_t povoleneTypy = 0);
    // A given list of photos for a plant.
    void NechNacistFotky(int rostlina, const std::vector<tFotka *> &seznam);
    // Forgets the shown plant and removes the thumbnails; with the flag the photos are gathered
    // again once TimerFoto runs out, so calls in quick succession gather only once.
    void ObnovFotky(bool nacistNove);
    // Puts the photo on the clipboard, at most kMaxKopie pixels each way; a photo that cannot be
    // read is reported in the warning box.
    void KopirujDoSchranky(tFotka *fotka);
    static constexpr int kMaxKopie = 4000;
    // The photo read as the copy puts it on the clipboard.
    static QImage NactiKopii(const QString &soubor);
    void UkonciNacitaniFotek();
    // Clicks the thumbnail `posun` places after that of the photo, wrapping around.
    void KlikniNaDalsiFotku(tFotka *aktualni, int posun);

    // Progress of a reader; one of an older reader is ignored.
    void FotkaNactena(int poradi, int id);
    void NacitaniDokonceno(int id);

    int PocetNahledu() const { return int(fNahledy.size()); }
    tFotka *FotkaNahledu(int i) const;
    QLabel *Nahled(int i) const { return i >= 0 && i < int(fNahledy.size()) ? fNahledy[size_t(i)] : nullptr; }
    QLabel *OverlayNahledu(int i) const { return i >= 0 && i < int(fOverlaye.size()) ? fOverlaye[size_t(i)] : nullptr; }
    int FotkyNactenyPro() const { return fFotkyNactenyPro; }
    const tFotoReader *Reader() const { return fReader; }
    int FotoReaderId() const { return fFotoReaderId; }

    QToolButton *aFotkyDoleva, *aFotkyDoprava;
    // Defers gathering after ObnovFotky(true).
    QTimer *TimerFoto;
    // The thumbnails' pop-up menu and its one command.
    QMenu *MenuFotky;
    QAction *aKopirovat;
    // The photo whose thumbnail opened the pop-up menu.
    tFotka *FotkaMenu() const { return fFotkaMenu; }
    int SirkaOblasti() const;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void Shromazdi();
    void ZastavReader();
    void OdstranNahledy();
    void Posun(int smer);
    void PovolSipky();

    QWidget *fOblastVnejsi, *fOblast;
    tFotoReader *fReader = nullptr;
    int fFotoReaderId = 0;
    int fFotkyNactenyPro = -1, fFotkySeNacitajiPro = -1;
    int fFotkyX = 0, fMezera = 10;
    int fPosledniVyska = -1;  // the inner area's height at the last resize
    std::vector<QLabel *> fNahledy;
    std::vector<QLabel *> fOverlaye;  // one per thumbnail shown while a dresser is set
    std::function<void(QLabel *, tFotka *)> fNastavOverlay;
    std::vector<tFotka *> fVstupniSeznam;
    bool fMaVstupniSeznam = false;
    int fRostlina = -1;
    const tDreviny *fDb = nullptr;
    const tRostlinyProjektu *fProjekt = nullptr;
    bool fPovolitVlastni = true, fPovolitProgramu = true, fPovolitJehlicnany = true;
    uint16_t fPovoleneTypy = 0;
    std::function<void(tFotka *)> fKliknuti, fKliknutiPravym;
    bool fAutoKliknout = false;
    tFotka *fFotkaMenu = nullptr;
};
