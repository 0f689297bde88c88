/*
 * Shows one plant's photos as a row of thumbnails that scrolls sideways, decoding the files on a
 * background thread so the window stays responsive. A load request records the plant and its
 * sources, Shromazdi collects the photo list and starts a new reader, and the reader reports
 * results by position through queued signals, from which FotkaNactena builds the labels on the GUI
 * thread. The two threads share the reader's lists and limits under one mutex. Every gathering
 * gives its reader a new number, by which results of earlier ones are recognised. Labels and
 * reader hold plain tFotka pointers that are not freed here, so the photo records must outlive the
 * thumbnails.
 */
#include "plantdb/ui/FotografieRostliny.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QEvent>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QMutexLocker>
#include <QToolButton>
#include <algorithm>

#include "canvas/obrazky/ImgSupp.h"
#include "canvas/obrazky/JpgSupp.h"
#include "core/Chyby.h"
#include "core/UNIZpravy.h"
#include "core/ConfigDat.h"
#include "plantdb/Dreviny.h"
#include "printing/reports/PripojeneFotky.h"

using namespace Qt::StringLiterals;

// --- the reader -------------------------------------------------------------------------------

tFotoReader::tFotoReader(int id, QObject *parent) : QThread(parent), fId(id) {}

tFotoReader::~tFotoReader() {
    // The interruption is tested only between photos, so the wait can last as long as decoding the
    // current one. Without it the thread would go on using members that are being destroyed.
    requestInterruption();
    wait();
}

// Call before start(): run() takes the count once, so a photo added later is not loaded by that
// run. The position in this list also identifies the result.
void tFotoReader::PridejKNacteni(const QString &soubor, tFotka *data) {
    QMutexLocker z(&fZamek);
    fNacist.emplace_back(soubor, data);
}

void tFotoReader::PozadovaneRozmery(int maxSirka, int maxVyska, bool zmensit) {
    QMutexLocker z(&fZamek);
    fMaxSirka = maxSirka;
    fMaxVyska = maxVyska;
    fZmensovat = zmensit;
}

// A wrong position and an unreadable photo both give a null image, so the caller needs just one
// test.
QImage tFotoReader::DejNactenouFotku(int poradi) const {
    QMutexLocker z(&fZamek);
    return poradi >= 0 && poradi < int(fNactene.size()) ? fNactene[size_t(poradi)] : QImage();
}

tFotka *tFotoReader::DejDataFotky(int poradi) const {
    QMutexLocker z(&fZamek);
    return poradi >= 0 && poradi < int(fNacist.size()) ? fNacist[size_t(poradi)].second : nullptr;
}

// The position of the last photo done, failed ones included; run() sets it to -1 before the first.
int tFotoReader::PraveNacteneFoto() const {
    QMutexLocker z(&fZamek);
    return fPraveNacteneFoto;
}

int tFotoReader::Pocet() const {
    QMutexLocker z(&fZamek);
    return int(fNacist.size());
}

QImage tFotoReader::NactiFotku(const QString &soubor, int maxSirka, int maxVyska, bool zmensit) {
    if (!QFileInfo::exists(soubor)) return {};
    // An exception leaving run() would end the whole program, so the call has to be closed off
    // here, inside the worker's own code.
    try {
        QString format;
        int sirka = 0, vyska = 0;
        QImage o = ImgSupp::NactiObrazek(soubor, zmensit ? maxSirka : 0, zmensit ? maxVyska : 0, format, sirka, vyska);
        if (o.isNull() || o.width() <= 0 || o.height() <= 0) return {};
        if (zmensit && maxSirka > 0 && maxVyska > 0 && (o.width() > maxSirka || o.height() > maxVyska)) {
            // The smaller ratio makes both sides fit and keeps the proportions: a 400 x 300 image
            // in a 200 x 100 box gets min(100/300, 200/400) = 0.333 and ends at about 133 x 100.
            const double f = std::min(double(maxVyska) / o.height(), double(maxSirka) / o.width());
            // Opaque colour in the layout the box shrinking works on.
            o = o.convertToFormat(QImage::Format_RGB32);
            ImgSupp::ZmensiObrazek(o, f);
        }
        return o;
    } catch (...) {
        // Whatever the file holds, a photo that cannot be read is no thumbnail.
        return {};
    }
}

// Works on a snapshot of the count and limits taken at the start; changes made through
// PozadovaneRozmery afterwards do not affect this run.
void tFotoReader::run() {
    int n = 0, maxSirka = 0, maxVyska = 0;
    bool zmensit = true;
    {
        QMutexLocker z(&fZamek);
        fPraveNacteneFoto = -1;
        n = int(fNacist.size());
        maxSirka = fMaxSirka;
        maxVyska = fMaxVyska;
        zmensit = fZmensovat;
    }
    for (int i = 0; i < n && !isInterruptionRequested(); ++i) {
        QString soubor;
        {
            QMutexLocker z(&fZamek);
            soubor = fNacist[size_t(i)].first;
        }
        // Decoding runs without the lock, otherwise the GUI thread would stall in the getters for
        // the length of a whole photo.
        const QImage o = NactiFotku(soubor, maxSirka, maxVyska, zmensit);
        {
            // One result per item, also for a failed one, so later photos keep their places.
            QMutexLocker z(&fZamek);
            fNactene.push_back(o);
            fPraveNacteneFoto = i;
        }
        // Sent after the result is stored and the lock released, so the receiver finds the image
        // in place and can take the lock itself.
        emit Nacteno(i, fId);
    }
    // Also sent after an interruption: it tells that the loop has ended, not that every photo was
    // loaded.
    emit Dokonceno(fId);
}

// --- the strip --------------------------------------------------------------------------------

TfrFotografieRostlinyFrame::TfrFotografieRostlinyFrame(QWidget *parent) : QWidget(parent) {
    setObjectName(u"frFotky"_s);
    auto *l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    auto sipka = [this](Qt::ArrowType smer, const QString &napoveda, const char *jmeno) {
        auto *b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(jmeno));
        b->setArrowType(smer);
        b->setToolTip(napoveda);
        // A held arrow keeps emitting clicked, so the strip goes on scrolling until the button is
        // released.
        b->setAutoRepeat(true);
        b->setAutoRepeatDelay(100);
        b->setFixedWidth(25);
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        return b;
    };
    aFotkyDoleva = sipka(Qt::LeftArrow, u"Zobrazit předchozí fotografie"_s, "aFotkyDoleva");
    aFotkyDoprava = sipka(Qt::RightArrow, u"Zobrazit další fotografie"_s, "aFotkyDoprava");
    fOblastVnejsi = new QWidget(this);
    fOblastVnejsi->setObjectName(u"FotoAreaOuter"_s);
    // Deliberately outside the layout: the outer area clips this one, and scrolling is nothing but
    // moving it inside its parent.
    fOblast = new QWidget(fOblastVnejsi);
    fOblast->setObjectName(u"FotoArea"_s);
    l->addWidget(aFotkyDoleva);
    l->addWidget(fOblastVnejsi, 1);
    l->addWidget(aFotkyDoprava);
    // The left arrow moves the area to the right (+1), which uncovers the earlier photos; the
    // right arrow does the opposite.
    connect(aFotkyDoleva, &QToolButton::clicked, this, [this] { Posun(1); });
    connect(aFotkyDoprava, &QToolButton::clicked, this, [this] { Posun(-1); });
    TimerFoto = new QTimer(this);
    TimerFoto->setObjectName(u"TimerFoto"_s);
    // Each start() restarts the 500 ms wait, so a burst of requests ends in a single gathering.
    TimerFoto->setSingleShot(true);
    TimerFoto->setInterval(500);
    connect(TimerFoto, &QTimer::timeout, this, [this] { Shromazdi(); });
    MenuFotky = new QMenu(this);
    aKopirovat = MenuFotky->addAction(u"&Kopírovat do schránky"_s);
    aKopirovat->setObjectName(u"aKopirovat"_s);
    aKopirovat->setToolTip(u"Kopírovat do schránky"_s);
    aKopirovat->setStatusTip(u"Kopírovat do schránky"_s);
    MenuFotky->setToolTipsVisible(true);
    connect(aKopirovat, &QAction::triggered, this, [this] {
        // eventFilter stores the photo before opening the menu, because popup() returns at once
        // and this action runs later.
        if (fFotkaMenu) KopirujDoSchranky(fFotkaMenu);
    });
    PovolSipky();
}

// Detaches a running reader; left among the children, it would be deleted with the frame and its
// destructor would block until the current photo was decoded.
TfrFotografieRostlinyFrame::~TfrFotografieRostlinyFrame() { ZastavReader(); }

void TfrFotografieRostlinyFrame::Nastav(std::function<void(tFotka *)> kliknuti, bool autoKliknoutNaPrvni) {
    Nastav(std::move(kliknuti), {}, autoKliknoutNaPrvni);
}

void TfrFotografieRostlinyFrame::Nastav(std::function<void(tFotka *)> kliknuti,
                                        std::function<void(tFotka *)> kliknutiPravym, bool autoKliknoutNaPrvni) {
    fKliknuti = std::move(kliknuti);
    fKliknutiPravym = std::move(kliknutiPravym);
    fAutoKliknout = autoKliknoutNaPrvni;
}

QImage TfrFotografieRostlinyFrame::NactiKopii(const QString &soubor) {
    if (!QFileInfo::exists(soubor)) throw ExHortana(u"Soubor %1 nebyl nalezen."_s.arg(soubor));
    QImage o;
    int sirka = 0, vyska = 0;
    const QString pripona = QFileInfo(soubor).suffix().toUpper();
    if (pripona == u"JPG"_s || pripona == u"JPEG"_s) {
        // Decoded at a reduced scale where the photo is far larger than the copy may be.
        o = JpgSupp::NactiJpg(soubor, kMaxKopie, kMaxKopie, sirka, vyska);
    } else {
        QString format;
        o = ImgSupp::NactiObrazek(soubor, kMaxKopie, kMaxKopie, format, sirka, vyska);
    }
    // A file that exists but cannot be decoded ends with the same message as a missing one.
    if (o.isNull()) throw ExHortana(u"Soubor %1 nebyl nalezen."_s.arg(soubor));
    // The scaled decoding stops at whole factors: what is still larger is shrunk to fit.
    if (o.width() > kMaxKopie || o.height() > kMaxKopie) {
        o = o.convertToFormat(QImage::Format_RGB32);
        ImgSupp::ZmensiObrazek(o, std::min(double(kMaxKopie) / o.width(), double(kMaxKopie) / o.height()));
    }
    return o;
}

void TfrFotografieRostlinyFrame::KopirujDoSchranky(tFotka *fotka) {
    if (!fotka) return;
    // This runs from a menu action, and Qt does not support exceptions passing through its event
    // handling, so a failure turns into a message here.
    try {
        QApplication::clipboard()->setImage(NactiKopii(fotka->GetSoubor()));
    } catch (const std::exception &e) {
        UNI::ZobrazUpozorneni(QString::fromUtf8(e.what()));
    }
}

// Takes effect for thumbnails created from now on; those already shown without an overlay label
// get one only at the next gathering.
void TfrFotografieRostlinyFrame::NastavOverlay(std::function<void(QLabel *, tFotka *)> nastav) {
    fNastavOverlay = std::move(nastav);
}

// Marks are found by the photo pointer kept in the label's property, so a photo listed twice has
// both its marks refreshed.
void TfrFotografieRostlinyFrame::ObnovOverlay(tFotka *fotka) {
    if (!fNastavOverlay) return;
    for (QLabel *ov : fOverlaye)
        if (static_cast<tFotka *>(ov->property("fotka").value<void *>()) == fotka) fNastavOverlay(ov, fotka);
}

void TfrFotografieRostlinyFrame::ZastavReader() {
    if (!fReader) return;
    // Its late results are dropped: nothing of it reaches the strip any more. It is freed
    // once its thread has ended, never while it runs.
    disconnect(fReader, nullptr, this, nullptr);
    fReader->requestInterruption();
    if (fReader->isRunning()) {
        tFotoReader *r = fReader;
        // Without a parent the reader survives the frame and can finish its photo on its own.
        r->setParent(nullptr);
        // The reader object belongs to the GUI thread, so the deletion happens there. Asking for
        // it twice is harmless, as Qt deletes the object once.
        connect(r, &QThread::finished, r, &QObject::deleteLater);
        // It may have ended between the test and the connection.
        if (r->isFinished()) r->deleteLater();
    } else {
        delete fReader;
    }
    fReader = nullptr;
}

void TfrFotografieRostlinyFrame::UkonciNacitaniFotek() {
    // Only a request: the photo being decoded is still finished and delivered, and the thumbnails
    // already shown stay.
    if (fReader) fReader->requestInterruption();
}

void TfrFotografieRostlinyFrame::OdstranNahledy() {
    for (QLabel *n : fOverlaye) delete n;
    fOverlaye.clear();
    for (QLabel *n : fNahledy) delete n;
    fNahledy.clear();
    fOblast->move(0, 0);
    // The right edge of the last thumbnail is the measure of the content. The width of fOblast is
    // not reset and may be far larger.
    fFotkyX = 0;
    // The gap follows the height: 120 pixels give 10, while 300 would give 25 and is held at 16.
    fMezera = std::clamp(fOblastVnejsi->height() / 12, 1, 16);
    PovolSipky();
}

void TfrFotografieRostlinyFrame::NechNacistFotky(int rostlina, const tDreviny *db, const tRostlinyProjektu *projekt,
                                                  bool vynutit, bool povolitVlastni, bool povolitProgramu,
                                                  bool povolitJehlicnany, uint16_t povoleneTypy) {
    UkonciNacitaniFotek();
    // A return from an explicit list counts as a change too. New permissions, types or project
    // alone do not; the caller must pass vynutit for them to show.
    const bool jina = rostlina != fRostlina || db != fDb || fMaVstupniSeznam;
    fRostlina = rostlina;
    fDb = db;
    fProjekt = projekt;
    fPovolitVlastni = povolitVlastni;
    fPovolitProgramu = povolitProgramu;
    fPovolitJehlicnany = povolitJehlicnany;
    fPovoleneTypy = povoleneTypy;
    fMaVstupniSeznam = false;
    fVstupniSeznam.clear();
    if (jina || vynutit) Shromazdi();
}

void TfrFotografieRostlinyFrame::NechNacistFotky(int rostlina, const std::vector<tFotka *> &seznam) {
    UkonciNacitaniFotek();
    // Lists are compared by pointers and order, so the same photos with altered contents count as
    // unchanged.
    const bool jina = rostlina != fRostlina || !fMaVstupniSeznam || seznam != fVstupniSeznam;
    fRostlina = rostlina;
    fMaVstupniSeznam = true;
    fVstupniSeznam = seznam;
    if (jina) Shromazdi();
}

void TfrFotografieRostlinyFrame::ObnovFotky(bool nacistNove) {
    TimerFoto->stop();
    ZastavReader();
    OdstranNahledy();
    fFotkyNactenyPro = -1;
    fFotkySeNacitajiPro = -1;
    if (nacistNove) {
        // The plant stays remembered for the gathering the timer starts.
        TimerFoto->start();
    } else {
        // Forgetting the plant makes the next request for it count as a change, so it gathers
        // again.
        fRostlina = -1;
    }
}

void TfrFotografieRostlinyFrame::Shromazdi() {
    TimerFoto->stop();
    // The old reader goes before the labels, so no result of it can be added to the emptied strip.
    ZastavReader();
    OdstranNahledy();
    fFotkyNactenyPro = -1;
    fFotkySeNacitajiPro = fRostlina;
    if (fRostlina < 0) return;
    std::vector<tFotka *> fotky;
    if (fMaVstupniSeznam) {
        fotky = fVstupniSeznam;
    } else {
        const tDrevina *d = fDb ? fDb->RStrom_P(fRostlina, fProjekt) : nullptr;
        if (!d) return;
        const int skupina = DrevinyDat::DejSkupinu(*d);
        // Only the low 15 bits of both numbers take part in the search: 0x8005 is looked up as 5.
        const int cislo = d->Cislo & 0x7FFF, zadal = d->Zadal & 0x7FFF;
        // A source is asked only when the caller permits it and its object exists; the two below
        // also depend on a switch in the configuration.
        if (fPovolitVlastni && PripojeneFotky::FotkyVlastni)
            PripojeneFotky::FotkyVlastni->DejFotografie(skupina, cislo, zadal, fotky, false);
        if (fPovolitProgramu && ConfigDat::Config().Propojeni_FotkyHtw && PripojeneFotky::FotkyProgramu)
            PripojeneFotky::FotkyProgramu->DejFotografie(skupina, cislo, zadal, fotky, false);
        if (fPovolitJehlicnany && ConfigDat::Config().Propojeni_Jehlicnany && PripojeneFotky::FotkyJehlicnany)
            PripojeneFotky::FotkyJehlicnany->DejFotografie(skupina, cislo, zadal, fotky, false);
    }
    // Bit n of the mask lets type n through, so 5 (binary 101) keeps types 0 and 2. A mask of 0
    // turns the filter off.
    if (fPovoleneTypy != 0)
        fotky.erase(std::remove_if(fotky.begin(), fotky.end(),
                                   [this](const tFotka *f) { return !(fPovoleneTypy & (1u << f->fTyp)); }),
                    fotky.end());
    if (fotky.empty()) return;
    fReader = new tFotoReader(++fFotoReaderId, this);
    // The minimum of 16 keeps the box usable while the strip has no height yet. Thumbnails may be
    // twice as wide as the strip is high.
    const int h = std::max(16, fOblastVnejsi->height());
    fReader->PozadovaneRozmery(2 * h, h, true);
    for (tFotka *f : fotky) fReader->PridejKNacteni(f->GetSoubor(), f);
    // Emitted from the worker thread, but widgets may be created only in the GUI thread, hence the
    // queued connection.
    connect(fReader, &tFotoReader::Nacteno, this, &TfrFotografieRostlinyFrame::FotkaNactena, Qt::QueuedConnection);
    connect(fReader, &tFotoReader::Dokonceno, this, &TfrFotografieRostlinyFrame::NacitaniDokonceno,
            Qt::QueuedConnection);
    fReader->start(QThread::LowPriority);
}

void TfrFotografieRostlinyFrame::FotkaNactena(int poradi, int id) {
    // A call already queued is still delivered after disconnect. Without this test, position 0 of
    // an old reader would be looked up in the new one.
    if (!fReader || id != fFotoReaderId) return;
    const QImage o = fReader->DejNactenouFotku(poradi);
    // A failed photo leaves no gap, so the index of a thumbnail can differ from the reader's
    // position. That is why the label carries its photo pointer.
    if (o.isNull()) return;
    tFotka *f = fReader->DejDataFotky(poradi);
    auto *n = new QLabel(fOblast);
    n->setPixmap(QPixmap::fromImage(o));
    n->resize(o.size());
    n->setCursor(Qt::PointingHandCursor);
    n->setProperty("fotka", QVariant::fromValue(static_cast<void *>(f)));
    if (f && f->Fotky()) {
        // Types from 9 up take name 0, which keeps the index within the first nine names.
        const int typ = f->fTyp < 9 ? f->fTyp : 0;
        n->setToolTip(f->Fotky()->fJmeno + u" - "_s + QString::fromUtf16(NazvyTypuFotek[typ]));
    }
    // The gap goes only between thumbnails: with a gap of 10 and widths 133 and 80, the second
    // starts at 143 and fFotkyX ends at 223.
    const int x = fFotkyX + (fFotkyX > 0 ? fMezera : 0);
    n->move(x, std::max(0, (fOblastVnejsi->height() - o.height()) / 2));
    n->installEventFilter(this);
    n->show();
    fNahledy.push_back(n);
    if (fNastavOverlay) {
        // Same bounds as the thumbnail, the mark centred and never stretched; transparent for
        // the mouse, so clicks, the hand cursor and the hint stay the thumbnail's.
        auto *ov = new QLabel(fOblast);
        ov->setGeometry(n->geometry());
        ov->setAlignment(Qt::AlignCenter);
        ov->setAttribute(Qt::WA_TransparentForMouseEvents);
        ov->setAttribute(Qt::WA_TranslucentBackground);
        ov->setToolTip(n->toolTip());
        ov->setProperty("fotka", n->property("fotka"));
        ov->show();
        ov->raise();
        fOverlaye.push_back(ov);
        fNastavOverlay(ov, f);
    }
    fFotkyX = x + o.width();
    // The strip grows by whole screen widths, not for every thumbnail.
    if (fOblast->width() < fFotkyX || fOblast->height() != fOblastVnejsi->height()) {
        const int obrazovka = SirkaOblasti();
        // On a 1920 pixel screen, content 2000 wide gives 1920 * (2000 / 1920 + 1) = 3840. The
        // width never shrinks here; the height follows the outer area.
        fOblast->resize(std::max(fOblast->width(), obrazovka * (fFotkyX / obrazovka + 1)), fOblastVnejsi->height());
    }
    PovolSipky();
    // Fires for the first photo that could be read, not necessarily the first in the list, and
    // last of all, when the strip's state is complete.
    if (fAutoKliknout && fNahledy.size() == 1 && fKliknuti) fKliknuti(f);
}

void TfrFotografieRostlinyFrame::NacitaniDokonceno(int id) {
    if (id != fFotoReaderId) return;
    fFotkyNactenyPro = fFotkySeNacitajiPro;
    PovolSipky();
}

tFotka *TfrFotografieRostlinyFrame::FotkaNahledu(int i) const {
    if (i < 0 || i >= int(fNahledy.size())) return nullptr;
    return static_cast<tFotka *>(fNahledy[size_t(i)]->property("fotka").value<void *>());
}

void TfrFotografieRostlinyFrame::KlikniNaDalsiFotku(tFotka *aktualni, int posun) {
    const int n = int(fNahledy.size());
    for (int i = 0; i < n; ++i)
        if (FotkaNahledu(i) == aktualni) {
            // The remainder keeps the sign in C++, so n is added before the second one: from 0 by
            // -1 among 5 photos, -1 + 5 gives 4, the last. Only thumbnails already loaded take
            // part, and an unknown photo does nothing.
            const int j = ((i + posun) % n + n) % n;
            if (fKliknuti) fKliknuti(FotkaNahledu(j));
            return;
        }
}

int TfrFotografieRostlinyFrame::SirkaOblasti() const {
    const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    // At least 1, because FotkaNactena divides by this width.
    return std::max(1, s ? s->geometry().width() : 1024);
}

// Installed on the thumbnails only; the overlays let the mouse through, so clicks on a mark arrive
// here as clicks on its thumbnail.
bool TfrFotografieRostlinyFrame::eventFilter(QObject *o, QEvent *e) {
    if (e->type() == QEvent::ContextMenu) {
        auto it = std::find(fNahledy.begin(), fNahledy.end(), o);
        if (it != fNahledy.end()) {
            tFotka *f = FotkaNahledu(int(it - fNahledy.begin()));
            if (fKliknutiPravym) fKliknutiPravym(f);
            fFotkaMenu = f;
            MenuFotky->popup(static_cast<QContextMenuEvent *>(e)->globalPos());
            return true;
        }
    }
    if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
        auto it = std::find(fNahledy.begin(), fNahledy.end(), o);
        if (it != fNahledy.end() && fKliknuti) {
            fKliknuti(FotkaNahledu(int(it - fNahledy.begin())));
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

void TfrFotografieRostlinyFrame::Posun(int smer) {
    const int krok = std::max(5, fOblast->height() / 5);
    // The leftmost allowed offset: content 1500 wide in a 1000 wide window may move to -500.
    // Narrower content gives 0, which pins the strip to the left and keeps the clamp's bounds in
    // order.
    const int min = std::min(0, fOblastVnejsi->width() - fFotkyX);
    fOblast->move(std::clamp(fOblast->x() + smer * krok, min, 0), 0);
    PovolSipky();
}

void TfrFotografieRostlinyFrame::PovolSipky() {
    const bool sirsi = fFotkyX > fOblastVnejsi->width();
    aFotkyDoleva->setEnabled(sirsi && fOblast->x() < 0);
    // Off once the right edge is reached: at offset -500, content 1500 wide ends exactly at the
    // window's 1000.
    aFotkyDoprava->setEnabled(sirsi && fOblast->x() + fFotkyX > fOblastVnejsi->width());
}

void TfrFotografieRostlinyFrame::resizeEvent(QResizeEvent *e) {
    QWidget::resizeEvent(e);
    // The thumbnails follow the strip's height: a new height gathers them again. The layout
    // has resized the inner area before this event, so the height is compared with the one
    // last seen here; the gathering waits for the drag of a splitter to rest.
    const int vyska = fOblastVnejsi->height();
    const bool jina = vyska != fPosledniVyska;
    fPosledniVyska = vyska;
    // An empty strip with no reader has nothing to rescale, so a new height does not start a
    // gathering for it.
    if (jina && fRostlina >= 0 && (!fNahledy.empty() || fReader)) TimerFoto->start();
    // A zero step only pulls the offset back into the range of the new width and updates the
    // arrows.
    Posun(0);
}
