/*
 * Supports drawing in two ways: it builds compound shapes, hatches, colour mixes and bitmap edits
 * from simple steps, and it tells a long drawing that the user wants to interrupt it. While a
 * tProbihaKresleni exists, an event filter holds back interrupting input, InputPending looks at
 * what was held (on X11 also at the server), and the end of the outermost one posts the input
 * again. Random colours go from a 256-entry table through a shared buffer into a bitmap. Curves
 * and hatches pass their pieces to a callback. The colour data and the outline points are shared
 * statics, while the random state and the hatch memory belong to each thread.
 */
#include "canvas/Grafika.h"
#include "canvas/SrafovaniKruhu.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#if defined(HORTANA_MA_XCB) && QT_CONFIG(xcb)
#include <QWindow>
#include <sys/uio.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>
#define HORTANA_POHLED_DO_X11 1
#endif

namespace Grafika {

// ---- interruption ----

int ZjistiMaskuKontrolyVstupu(int aPocet) {
    // Gives a power of two less one, usable as a bit mask on a counter, and at least 7. For 10000
    // items podil is 78, the power 128 and the mask 127, so "i & mask" is zero once in 128 steps.
    const int podil = aPocet / 128;
    int mocnina = 0;
    if (podil > 0) {
        mocnina = 1;
        while (mocnina < podil) mocnina <<= 1;
    }
    return std::max(mocnina - 1, 7);
}

namespace {

// Decides which input stops a picture. A modifier or lock key alone does not, since it usually
// only prepares another action. Releasing the left, right or middle button does not either,
// because that press came earlier; the release of another button does.
bool JePreruseni(const QEvent *e) {
    switch (e->type()) {
    case QEvent::KeyPress: {
        const int k = static_cast<const QKeyEvent *>(e)->key();
        switch (k) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
        case Qt::Key_ScrollLock:
            return false;
        default:
            return true;
        }
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        return true;
    case QEvent::MouseButtonRelease: {
        const auto b = static_cast<const QMouseEvent *>(e)->button();
        return b != Qt::LeftButton && b != Qt::RightButton && b != Qt::MiddleButton;
    }
    default:
        return false;
    }
}

// Watches the application's events for interrupting input while a picture is drawn.
class tSledovaniVstupu : public QObject {
public:
    // Number of nested tProbihaKresleni; events are held back only while it is above zero.
    int Hloubka = 0;
    struct tOdlozena {
        QPointer<QObject> Prijemce;
        QEvent *Udalost;
    };
    // Owns the cloned events until Dorucit passes them on or deletes them. The receiver may be
    // destroyed in the meantime, and its QPointer then reads null.
    std::vector<tOdlozena> Odlozene;

    bool eventFilter(QObject *prijemce, QEvent *e) override {
        if (Hloubka > 0 && JePreruseni(e)) {
            // A clone is needed because the original belongs to the sender and does not outlive
            // its delivery.
            Odlozene.push_back({prijemce, e->clone()});
            return true;  // delivered again after the picture
        }
        return false;
    }

    void Dorucit() {
        // Posts the held events in the order they came. The list is taken out first, and cleared
        // because a moved-from vector has no specified content. postEvent takes over each event;
        // one without a receiver has to be deleted here.
        auto odlozene = std::move(Odlozene);
        Odlozene.clear();
        for (auto &o : odlozene) {
            if (o.Prijemce)
                QCoreApplication::postEvent(o.Prijemce, o.Udalost);
            else
                delete o.Udalost;
        }
    }
};

#ifdef HORTANA_POHLED_DO_X11
// The look at the X server. Qt reads the window system's events only when its event loop
// runs, which it must not do inside a paint, and a wheel turn or a quick click is over
// before any look at the buttons' state could see it held. So the look keeps a connection of
// its own that asks the server for the raw presses of every button and key (the input
// extension's raw events, sent whatever window has the pointer or a grab): a press since
// the previous look interrupts when the pointer is over one of the program's windows, a key
// when one of them has the focus. Without the extension the look compares the state of the
// buttons and keys between two looks instead.
class tPohledDoSystemu {
public:
    ~tPohledDoSystemu() {
        if (fVlastni) xcb_disconnect(fVlastni);
    }

    // Takes the state at the start of a picture: what happened or is held then does not
    // interrupt it.
    void Zacatek() {
        if (!Pripoj()) return;
        tStisky zahodit;
        // Zjisti also empties the queue of raw presses into zahodit, so older presses are
        // forgotten. If the query fails, fMaPosledni stays false and NecoStisknuto reports nothing
        // during this picture.
        fMaPosledni = Zjisti(fPosledni, nullptr, zahodit);
        fOdPosledni.start();
    }

    // Joins two sources: the difference between two states of buttons and keys, and the raw
    // presses since the previous look. A call within 4 ms of the last look returns false at once;
    // a raw press made meanwhile waits in the queue for the next look.
    bool NecoStisknuto() {
        if (!Pripoj() || !fMaPosledni) return false;
        if (fOdPosledni.isValid() && fOdPosledni.elapsed() < kOdstupMs) return false;
        fOdPosledni.start();
        tStavVstupu ted;
        QPoint kde;
        tStisky stisky;
        if (!Zjisti(ted, &kde, stisky)) return false;
        tNovyVstup novy = NovyVstup(fPosledni, ted, fModifikatory);
        // Stored before the decision, so a button pressed over another program's window is not
        // reported as new at each later look.
        fPosledni = ted;
        novy.Tlacitko = novy.Tlacitko || stisky.Tlacitko;
        novy.Klavesa = novy.Klavesa || stisky.Klavesa;
        if (novy.Klavesa && QGuiApplication::focusWindow()) return true;
        if (novy.Tlacitko) {
            // The server counts in physical pixels, Qt in scaled ones: with a ratio of 2, x 300
            // becomes 150. topLevelAt returns null where none of the program's windows lies.
            const qreal dpr = qApp->devicePixelRatio() > 0 ? qApp->devicePixelRatio() : 1;
            if (QGuiApplication::topLevelAt(QPoint(qRound(kde.x() / dpr), qRound(kde.y() / dpr)))) return true;
        }
        return false;
    }

private:
    static constexpr qint64 kOdstupMs = 4;  // one round trip to the server at most this often
    // The input extension's request and event numbers.
    static constexpr uint8_t kXiSelectEvents = 46, kXiQueryVersion = 47;
    static constexpr uint16_t kXiRawKeyPress = 13, kXiRawButtonPress = 15;
    static constexpr uint16_t kXiAllDevices = 0;

    struct tStisky {
        bool Tlacitko = false, Klavesa = false;
    };

    // Connects once. The flag is set before the attempt, so a failure is remembered and not tried
    // again on each look. On another platform than X11 the native interface is null and the look
    // stays off.
    bool Pripoj() {
        if (fPripraveno) return fSpojeni != nullptr;
        fPripraveno = true;
        auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
        auto *x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        if (!x11 || !x11->connection()) return false;
        // This connection belongs to Qt and must not be closed here; the destructor disconnects
        // only fVlastni.
        xcb_connection_t *spojeni = x11->connection();
        xcb_screen_iterator_t obrazovky = xcb_setup_roots_iterator(xcb_get_setup(spojeni));
        if (!obrazovky.rem) return false;
        fKoren = obrazovky.data->root;
        // The keys bound to shift, lock, control and Mod1..Mod5 (alt, num lock, AltGr, ...).
        const auto dotaz = xcb_get_modifier_mapping(spojeni);
        if (auto *odpoved = xcb_get_modifier_mapping_reply(spojeni, dotaz, nullptr)) {
            // A set of 256 bits, one for each key code: code 50 is bit 2 of byte 6. The server's
            // key map has the same layout, so NovyVstup can mask it byte by byte. Code 0 marks an
            // unused place in the mapping.
            const xcb_keycode_t *kody = xcb_get_modifier_mapping_keycodes(odpoved);
            const int n = xcb_get_modifier_mapping_keycodes_length(odpoved);
            for (int i = 0; i < n; ++i)
                if (kody[i]) fModifikatory[kody[i] / 8] |= uint8_t(1u << (kody[i] % 8));
            std::free(odpoved);
        }
        fSpojeni = spojeni;
        PripojSurove();
        return true;
    }

    // The own connection with the raw presses; on any failure the look stays with the state.
    void PripojSurove() {
        // The server of $DISPLAY, the one Qt talks to.
        xcb_connection_t *c = xcb_connect(nullptr, nullptr);
        if (!c || xcb_connection_has_error(c)) {
            if (c) xcb_disconnect(c);
            return;
        }
        const char *jmeno = "XInputExtension";
        auto *rozsireni = xcb_query_extension_reply(c, xcb_query_extension(c, uint16_t(std::strlen(jmeno)), jmeno), nullptr);
        const bool je = rozsireni && rozsireni->present;
        fOpcode = rozsireni ? rozsireni->major_opcode : 0;
        std::free(rozsireni);
        xcb_screen_iterator_t obrazovky = xcb_setup_roots_iterator(xcb_get_setup(c));
        if (!je || !obrazovky.rem) {
            xcb_disconnect(c);
            return;
        }
        const xcb_window_t koren = obrazovky.data->root;
        // The version first: the server sends the second version's events only to a client
        // that said it knows them. Raw events from the root need 2.1 at least.
        struct {
            uint8_t major, minor;
            uint16_t delka;
            uint16_t verze, podverze;
        } dotazVerze{0, 0, 0, 2, 2};
        // xcb_send_request uses the two entries before the pointer it is given, so the request
        // starts at casti + 2. The last entry is the padding to four bytes, empty because both
        // requests already have such a length. xcb fills in the opcode and length fields.
        iovec casti[4];
        casti[2].iov_base = &dotazVerze;
        casti[2].iov_len = sizeof dotazVerze;
        casti[3].iov_base = nullptr;
        casti[3].iov_len = 0;
        // The last field says whether the request has no reply: 0 here, as the version is waited
        // for, and 1 for the selection below, whose error is fetched by xcb_request_check.
        xcb_protocol_request_t pozadavekVerze = {2, &fRozsireni, kXiQueryVersion, 0};
        const unsigned int cislo = xcb_send_request(c, XCB_REQUEST_CHECKED, casti + 2, &pozadavekVerze);
        xcb_generic_error_t *chyba = nullptr;
        auto *verze = static_cast<uint8_t *>(xcb_wait_for_reply(c, cislo, &chyba));
        bool dost = false;
        if (verze) {
            uint16_t v = 0, pv = 0;
            // The version follows the 8 bytes of the reply's header. Versions 2.1 and 3.0 pass,
            // 2.0 does not.
            std::memcpy(&v, verze + 8, 2);
            std::memcpy(&pv, verze + 10, 2);
            dost = v > 2 || (v == 2 && pv >= 1);
        }
        std::free(verze);
        std::free(chyba);
        if (!dost) {
            xcb_disconnect(c);
            return;
        }
        struct {
            uint8_t major, minor;
            uint16_t delka;
            uint32_t okno;
            uint16_t pocetMasek, vypln;
            uint16_t zarizeni, delkaMasky;
            uint32_t maska;
        } vyber{0, 0, 0, koren, 1, 0, kXiAllDevices, 1,
                (1u << kXiRawKeyPress) | (1u << kXiRawButtonPress)};
        casti[2].iov_base = &vyber;
        casti[2].iov_len = sizeof vyber;
        xcb_protocol_request_t pozadavekVyberu = {2, &fRozsireni, kXiSelectEvents, 1};
        const xcb_void_cookie_t vysledek = {xcb_send_request(c, XCB_REQUEST_CHECKED, casti + 2, &pozadavekVyberu)};
        // Waits until the server has accepted or refused the selection. fVlastni is set only after
        // that, so a non-null value means that raw presses are arriving.
        if (xcb_generic_error_t *e = xcb_request_check(c, vysledek)) {
            std::free(e);
            xcb_disconnect(c);
            return;
        }
        fVlastni = c;
        fVlastniKoren = koren;
    }

    // The buttons and keys held now and where the pointer is; with the own connection also
    // whether anything was pressed since the previous look (the pointer's reply comes after
    // every event the server sent before it, so no press is left unread).
    bool Zjisti(tStavVstupu &stav, QPoint *kde, tStisky &stisky) {
        // Both requests are sent before the first reply is awaited, so the two together cost one
        // round trip.
        const auto dotazMys = xcb_query_pointer(fSpojeni, fKoren);
        const auto dotazKlavesy = xcb_query_keymap(fSpojeni);
        xcb_query_pointer_reply_t *mys = xcb_query_pointer_reply(fSpojeni, dotazMys, nullptr);
        xcb_query_keymap_reply_t *klavesy = xcb_query_keymap_reply(fSpojeni, dotazKlavesy, nullptr);
        // The state is written only when both replies came, so the caller does not compare with
        // half of one. free accepts the null of a missing reply.
        const bool ok = mys && klavesy;
        if (ok) {
            // The reply's mask holds the modifiers too; only the five buttons are kept.
            stav.Tlacitka = uint16_t(mys->mask & (XCB_KEY_BUT_MASK_BUTTON_1 | XCB_KEY_BUT_MASK_BUTTON_2 |
                                                  XCB_KEY_BUT_MASK_BUTTON_3 | XCB_KEY_BUT_MASK_BUTTON_4 |
                                                  XCB_KEY_BUT_MASK_BUTTON_5));
            std::memcpy(stav.Klavesy.data(), klavesy->keys, stav.Klavesy.size());
            if (kde) *kde = QPoint(mys->root_x, mys->root_y);
        }
        std::free(mys);
        std::free(klavesy);
        if (fVlastni) PrectiStisky(stisky);
        return ok;
    }

    void PrectiStisky(tStisky &stisky) {
        // The reply itself is thrown away. Waiting for it brings the earlier events into the local
        // queue, which is why the loop below can use the call that does not read the connection.
        std::free(xcb_query_pointer_reply(fVlastni, xcb_query_pointer(fVlastni, fVlastniKoren), nullptr));
        // When the own connection is lost it is closed and forgotten, and later looks go by the
        // compared states alone.
        if (xcb_connection_has_error(fVlastni)) {
            xcb_disconnect(fVlastni);
            fVlastni = nullptr;
            return;
        }
        while (xcb_generic_event_t *u = xcb_poll_for_queued_event(fVlastni)) {
            // The top bit only marks events sent by another client, so it is masked off before the
            // type is compared.
            if ((u->response_type & 0x7F) == XCB_GE_GENERIC) {
                const auto *g = reinterpret_cast<const xcb_ge_generic_event_t *>(u);
                if (g->extension == fOpcode) {
                    // The raw event's detail (the button or the key code) follows the device
                    // and the time.
                    uint32_t detail = 0;
                    std::memcpy(&detail, reinterpret_cast<const uint8_t *>(u) + 12, 4);
                    // Wheel steps count here as well, because X reports them as button presses.
                    // For keys, the limit of 256 keeps the index within the 32 bytes of
                    // fModifikatory, and modifiers are left out as in JePreruseni.
                    if (g->event_type == kXiRawButtonPress) stisky.Tlacitko = true;
                    else if (g->event_type == kXiRawKeyPress && detail < 256 &&
                             !(fModifikatory[detail / 8] & (1u << (detail % 8))))
                        stisky.Klavesa = true;
                }
            }
            std::free(u);
        }
    }

    bool fPripraveno = false;
    xcb_connection_t *fSpojeni = nullptr;
    xcb_window_t fKoren = 0;
    xcb_connection_t *fVlastni = nullptr;
    xcb_window_t fVlastniKoren = 0;
    // xcb identifies the extension by this record and writes an id into it on first use, so both
    // requests must go through the same one.
    xcb_extension_t fRozsireni{"XInputExtension", 0};
    uint8_t fOpcode = 0;
    std::array<uint8_t, 32> fModifikatory{};
    tStavVstupu fPosledni;
    bool fMaPosledni = false;
    QElapsedTimer fOdPosledni;
};

tPohledDoSystemu &PohledDoSystemu() {
    static tPohledDoSystemu pohled;
    return pohled;
}
#endif

// Creates the filter on first use and gives it to the application as its child. The QPointer turns
// null when the application deletes it, so no dangling pointer is returned. Without an application
// the result is null, and the callers then do nothing.
tSledovaniVstupu *Sledovani() {
    static QPointer<tSledovaniVstupu> sledovani;
    if (!sledovani) {
        QCoreApplication *app = QCoreApplication::instance();
        if (!app) return nullptr;
        sledovani = new tSledovaniVstupu;
        sledovani->setParent(app);
        app->installEventFilter(sledovani);
    }
    return sledovani;
}

}  // namespace

// Reports what is down now and was not before. Buttons 01 before and 11 now leave 10, a new press;
// 11 before and 01 now leave nothing, as a release does not count. Modifier keys are masked out.
tNovyVstup NovyVstup(const tStavVstupu &aPredtim, const tStavVstupu &aTed, const std::array<uint8_t, 32> &aModifikatory) {
    tNovyVstup v;
    v.Tlacitko = (aTed.Tlacitka & ~aPredtim.Tlacitka) != 0;
    for (size_t i = 0; i < aTed.Klavesy.size() && !v.Klavesa; ++i)
        v.Klavesa = (aTed.Klavesy[i] & ~aPredtim.Klavesy[i] & ~aModifikatory[i]) != 0;
    return v;
}

tProbihaKresleni::tProbihaKresleni() {
    auto *s = Sledovani();
    if (!s) return;
#ifdef HORTANA_POHLED_DO_X11
    // Only the outermost drawing takes the starting state. A nested one would move it forward and
    // lose the presses made since the picture began.
    if (s->Hloubka == 0) PohledDoSystemu().Zacatek();
#endif
    ++s->Hloubka;
}

tProbihaKresleni::~tProbihaKresleni() {
    auto *s = Sledovani();
    if (!s) return;
    // Held events are released only when the outermost drawing ends; until then a handler could
    // run in the middle of a picture.
    if (--s->Hloubka <= 0) {
        s->Hloubka = 0;
        s->Dorucit();
    }
}

bool InputPending(QObject *aOkno, bool &aPreruseno) {
    tSledovaniVstupu *s = Sledovani();
    if (!s) return false;
    // The input events already queued go through the watch now; nothing else (no paint,
    // no timer) is delivered here.
    {
        // Raises the depth so that the filter holds the events sent below instead of letting them
        // through. During a picture this is a nested level and the events stay held; outside one
        // they are posted again when this block ends.
        tProbihaKresleni rozsah;
        for (QEvent::Type t : {QEvent::KeyPress, QEvent::MouseButtonPress, QEvent::MouseButtonDblClick, QEvent::Wheel,
                               QEvent::MouseButtonRelease})
            QCoreApplication::sendPostedEvents(nullptr, t);
        bool ceka = false;
        // Events stay in the list until the picture ends, so once input for the window has been
        // held, later calls for it report it again while its receiver exists. With aOkno null,
        // each receiver that still exists counts.
        for (const auto &o : s->Odlozene) {
            // Input for the window, for a child of it, or for a top-level window (where the
            // window system delivers it first) counts.
            for (QObject *p = o.Prijemce; p && !ceka; p = p->parent())
                if (!aOkno || p == aOkno || p->isWindowType()) ceka = true;
        }
#ifdef HORTANA_POHLED_DO_X11
        if (!ceka) ceka = PohledDoSystemu().NecoStisknuto();
#endif
        // Only ever set to true here, so the caller has to clear it before a new picture.
        if (ceka) aPreruseno = true;
        return ceka;
    }
}

// ---- random colours ----

namespace {
// Each thread draws from a state of its own: the main thread's is the one the whole program
// shares, and a worker (growing tree models, say) seeds and restores its own without
// disturbing the main thread's sequence or racing with it.
uint32_t &StavNahody() {
    thread_local uint32_t stav = 0;
    return stav;
}
}  // namespace

// A linear congruential generator modulo 2^32, where the overflow is intended. The upper half is
// returned because the low bits of such a generator repeat after short periods. From state 0 the
// first results are 0 and 2056.
uint16_t NextRandom() {
    uint32_t &stav = StavNahody();
    stav = stav * 134775813u + 1u;
    return uint16_t(stav >> 16);
}

void NastavStavNahody(uint32_t stav) { StavNahody() = stav; }

uint32_t DejStavNahody() { return StavNahody(); }

int32_t Nahodne(int32_t n) {
    uint32_t &stav = StavNahody();
    // The state moves on even when n is not positive, so the later sequence does not depend on n.
    stav = stav * 134775813u + 1u;
    if (n <= 0) return 0;
    // Scales the state to 0 up to n - 1 without a division; the product needs 64 bits. State 2^31
    // with n = 10 gives 5.
    return int32_t((uint64_t(stav) * uint64_t(uint32_t(n))) >> 32);
}

double Nahodne() {
    uint32_t &stav = StavNahody();
    stav = stav * 134775813u + 1u;
    // The result is at least 0 and below 1: the largest state is one less than the divisor, and a
    // double holds the quotient exactly.
    return double(stav) * (1.0 / 4294967296.0);
}

tShlineData &ShlineData() {
    static tShlineData data;
    return data;
}

namespace {
template <typename T>
void NaplnTabulku(std::array<T, 256> &tabulka, const std::array<T, 4> &hodnoty, int mix) {
    // Splits the table into four bands, the first two of width h. With mix 30, h is 50 and the
    // limits are 50, 100 and 217. Each index is shifted at random by -15 to 15 before the
    // comparison, so neighbouring values mingle around the limits. The shift comes from Qt's
    // generator, so the sequence of NextRandom is not disturbed, but the table differs from call
    // to call.
    const int h = 80 - mix;
    const int t3 = 255 - (255 - 2 * h) / 4;
    for (int i = 0; i < 256; ++i) {
        const int l = i + int(QRandomGenerator::global()->bounded(31)) - 15;
        tabulka[i] = l < h ? hodnoty[0] : l < 2 * h ? hodnoty[1] : l < t3 ? hodnoty[2] : hodnoty[3];
    }
}
}  // namespace

void PripravTabulkuMichaniBarev(TAlphaColor c1, TAlphaColor c2, TAlphaColor c3, TAlphaColor c4, int mix) {
    NaplnTabulku<TAlphaColor>(ShlineData().ColTabBgra, {c1, c2, c3, c4}, mix);
}

// Divides the 256 places in proportion to the shares. A share without a colour of its own gets
// opaque white, and if all shares are zero, the first colour fills the table.
void PripravTabulkuZPodilu(const std::vector<TAlphaColor> &barvy, const std::vector<uint8_t> &podily) {
    std::array<TAlphaColor, 256> t{};
    int soucet = 0;
    for (uint8_t p : podily) soucet += p;
    if (soucet > 0) {
        int index = 0, zbytek = soucet;
        for (size_t j = 0; j < podily.size() && zbytek > 0; ++j) {
            if (podily[j] == 0) continue;
            // Each share is measured against the places and shares still left, not the totals, so
            // rounding evens out and the last non-zero share takes the whole rest. Shares 1, 1, 1
            // give 85, 86 and 85 places.
            const int pocet = int(std::nearbyint(double(256 - index) * podily[j] / zbytek));
            const TAlphaColor barva = j < barvy.size() ? barvy[j] : 0xFFFFFFFFu;
            for (int i = index; i < std::min(256, index + pocet); ++i) t[i] = barva;
            index = std::min(256, index + pocet);
            zbytek -= podily[j];
        }
    } else {
        t.fill(barvy.empty() ? 0xFFFFFFFFu : barvy[0]);
    }
    ShlineData().ColTabBgra = t;
}

// Estimates how strongly each of the four palette colours shows in a mix. A trial table is filled
// with the numbers 1 to 4 instead of colours, its places are counted by weight, and the counts are
// scaled so that the strongest colour gets 100.
void SpocitejPodilyBarev(const std::array<uint8_t, 4> &indexy, int mix, std::array<TAlphaColor, 4> &barvy,
                         std::array<uint8_t, 4> &podily) {
    for (int k = 0; k < 4; ++k) barvy[k] = Barva::PaletaBgra[indexy[k]];
    std::array<uint8_t, 256> tabulka{};
    NaplnTabulku<uint8_t>(tabulka, {1, 2, 3, 4}, mix);
    std::array<int, 4> pocty{};
    // The weight follows half a sine wave, from 0 at the ends of the table to 10 in the middle.
    // The table holds 1 to 4, hence the -1.
    for (int i = 0; i < 256; ++i) pocty[tabulka[i] - 1] += int(std::nearbyint(10 * std::sin((i + 1) * M_PI / 257)));
    const int m = *std::max_element(pocty.begin(), pocty.end());
    for (int k = 0; k < 4; ++k) podily[k] = uint8_t(m > 0 ? std::clamp(pocty[k] * 100 / m, 0, 100) : 0);
}

void VygenerujNahodneBarvy(int n) {
    tShlineData &d = ShlineData();
    // Rounded up to an even count, because each random number supplies two colours: 5 becomes 6.
    const int m = (n + 1) & ~1;
    // BufferSize counts bytes while Buffer counts colours of four bytes. The buffer only grows, so
    // a smaller request leaves old colours behind the part written now.
    if (d.BufferSize < (m + 1) * 4 + 10) {
        d.Buffer.assign(size_t((m + 1) * 4 + 30) / 4 + 1, 0);
        d.BufferSize = (m + 1) * 4 + 10;
    }
    for (int i = 0; i < m / 2; ++i) {
        const uint16_t r = NextRandom();
        // The low and the high byte of one 16-bit number each pick an entry, and a byte cannot
        // reach outside the 256 places.
        d.Buffer[2 * i] = d.ColTabBgra[r & 0xFF];
        d.Buffer[2 * i + 1] = d.ColTabBgra[r >> 8];
    }
}

void VyplnBitmapuNahodnymiBarvami(QImage &bitmapa) {
    if (bitmapa.format() != QImage::Format_BGR888) return;
    const int w = bitmapa.width(), h = bitmapa.height();
    VygenerujNahodneBarvy(w * h);
    const auto &buf = ShlineData().Buffer;
    int i = 0;
    for (int y = 0; y < h; ++y) {
        uchar *radek = bitmapa.scanLine(y);
        for (int x = 0; x < w; ++x, ++i) {
            const TAlphaColor c = buf[i];
            // A colour with zero alpha leaves the pixel as it was, so the background shows
            // through. The index still moves on, as it is advanced by the loop header.
            if ((c >> 24) == 0) continue;
            radek[3 * x] = c & 0xFF;
            radek[3 * x + 1] = (c >> 8) & 0xFF;
            radek[3 * x + 2] = (c >> 16) & 0xFF;
        }
    }
}

void NakresliMichaniBarev(QPainter &kam, const QRect &obdelnik) {
    if (obdelnik.width() <= 0 || obdelnik.height() <= 0) return;
    QImage bitmapa(obdelnik.size(), QImage::Format_BGR888);
    // A new QImage has undefined content, and colours with zero alpha do not write their pixels,
    // so the background has to be laid first.
    bitmapa.fill(Qt::white);
    VyplnBitmapuNahodnymiBarvami(bitmapa);
    kam.drawImage(QPoint(0, 0), bitmapa);
}

// ---- shapes ----

void PripravOtocenyObdelnik(tArray4OfBod &body, const tBod &stred, double vlevo, double nahore, double sirka,
                            double vyska, double uhel) {
    // Corners run from the upper left with y pointing up, so the height is subtracted. They are
    // turned about stred, which need not be the middle of the rectangle.
    body[0] = {vlevo, nahore};
    body[1] = {vlevo + sirka, nahore};
    body[2] = {vlevo + sirka, nahore - vyska};
    body[3] = {vlevo, nahore - vyska};
    Vzorce::OtocBody(body, 4, stred, uhel);
}

void PripravObdelnikKolemStredu(bool uzavrit, std::vector<tBod> &body, int &pocet, const tBod &stred, double sirka,
                                double vyska, double uhel) {
    pocet = uzavrit ? 5 : 4;
    body.assign(size_t(pocet), tBod());
    body[0] = {stred.xx - sirka / 2, stred.yy + vyska / 2};
    body[1] = {stred.xx + sirka / 2, stred.yy + vyska / 2};
    body[2] = {stred.xx + sirka / 2, stred.yy - vyska / 2};
    body[3] = {stred.xx - sirka / 2, stred.yy - vyska / 2};
    Vzorce::OtocBody(body.data(), 4, stred, uhel);
    // Copied after the turn, which covers only the four corners, so the outline closes exactly.
    if (uzavrit) body[4] = body[0];
}

void KresliOtocenyObdelnik(tPlatno &kde, const tBod &stred, double x1, double y1, double x2, double y2,
                           double uhel) {
    if (!kde.UniCanvas) return;
    tBod body[5] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}};
    Vzorce::OtocBody(body, 5, stred, uhel);
    kde.UniCanvas->PolyLine(body, 5);
}

void KresliOtocenouUsecku(tPlatno &kde, const tBod &stred, const tBod &a, const tBod &b, double uhel) {
    if (!kde.UniCanvas) return;
    tBod konce[2] = {a, b};
    Vzorce::OtocBody(konce, 2, stred, uhel);
    kde.UniCanvas->Line(konce[0].xx, konce[0].yy, konce[1].xx, konce[1].yy);
}

// Draws a quadratic Bezier curve as n chords. The sums are integers scaled by n squared, so no
// rounding error builds up and the last point is exactly konec. With n = 2 and coordinates 0, 10,
// 0, the steps 20 and -20 give the sums 20 and 0, so the points are 5 and 0.
void KresliKvadratickouKrivku(tCilKrivky *cil, int n, QPoint start, QPoint ridici, QPoint konec) {
    if (!cil || n <= 0) return;
    cil->MoveTo(start.x(), start.y());
    const int64_t nn = int64_t(n) * n;
    // Forward differences of f(i) = (n-i)^2 s + 2i(n-i) r + i^2 k; the second difference is 2 (s - 2r + k).
    auto krivka = [&](int64_t s, int64_t r, int64_t k) {
        int64_t hodnota = nn * s;
        int64_t d1 = s * (1 - 2 * int64_t(n)) + 2 * (int64_t(n) - 1) * r + k;  // f(1) - f(0)
        const int64_t d2 = 2 * (s - 2 * r + k);
        std::vector<int64_t> v;
        v.reserve(size_t(n));
        for (int i = 1; i <= n; ++i) {
            hodnota += d1;
            d1 += d2;
            v.push_back(hodnota / nn);
        }
        return v;
    };
    const auto xs = krivka(start.x(), ridici.x(), konec.x());
    const auto ys = krivka(start.y(), ridici.y(), konec.y());
    for (int i = 0; i < n; ++i) cil->LineTo(int(xs[i]), int(ys[i]));
}

namespace {
// Halving stops after this many levels (at most 4096 chords), so that an arc of absurd size
// from a damaged file cannot exhaust the stack or the memory.
constexpr int kMaxHloubkaKrivky = 12;

// Halves the curve until its control point lies close enough to the chord. mez is the square of
// the allowed distance, which saves a square root. For (0, 0), (5, 4), (10, 0) the distance is 4,
// compared as 16; with mez 1 the curve is split once, and both halves, at about 0.86, are passed
// on as chords.
void RozdelKrivkuDo(tPlatno *kde, void *data, int index, const tBod &p0, const tBod &p1, const tBod &p2, double mez,
                    const tSegmentKrivky &segment, int hloubka) {
    const double dx = p2.xx - p0.xx, dy = p2.yy - p0.yy;
    const double delka2 = dx * dx + dy * dy;
    // delka2 must not be zero, as it divides below. If one of these conditions fails, the piece
    // goes out as a single chord.
    if (delka2 > 0 && mez > 0 && hloubka < kMaxHloubkaKrivky) {
        const double krizeni = (p1.xx - p0.xx) * dy - (p1.yy - p0.yy) * dx;
        const double vzdalenost2 = krizeni * krizeni / delka2;
        if (vzdalenost2 > mez) {
            // De Casteljau's construction at the middle: a and b are the control points of the two
            // halves, and m is the point of the curve where they join.
            const tBod a{(p0.xx + p1.xx) / 2, (p0.yy + p1.yy) / 2}, b{(p1.xx + p2.xx) / 2, (p1.yy + p2.yy) / 2};
            const tBod m{(a.xx + b.xx) / 2, (a.yy + b.yy) / 2};
            // The first half is finished before the second, so the segments come in order from p0
            // to p2, each starting where the previous one ended.
            RozdelKrivkuDo(kde, data, index, p0, a, m, mez, segment, hloubka + 1);
            RozdelKrivkuDo(kde, data, index, m, b, p2, mez, segment, hloubka + 1);
            return;
        }
    }
    segment(kde, data, index, p0, p2);
}
} // namespace

void RozdelKrivku(tPlatno *kde, void *data, int index, const tBod &p0, const tBod &p1, const tBod &p2, double mez,
                  const tSegmentKrivky &segment) {
    if (!segment) return;
    RozdelKrivkuDo(kde, data, index, p0, p1, p2, mez, segment, 0);
}

// Draws the parabola that passes through p0 at t = 0, p1 at t = 1 and p2 at t = 2, as 15 segments
// numbered from 1. Because t = 1 falls between steps 7 and 8, the chords pass near p1 without
// having a vertex there.
void KresliKrivkuTremiBody(tPlatno *kde, const tSegmentKrivky &segment, const tBod &p0, const tBod &p1,
                           const tBod &p2) {
    if (!segment) return;
    auto bod = [&](double t) {
        return tBod{p0.xx + t * (4 * p1.xx - p2.xx - 3 * p0.xx) / 2 + t * t * (p0.xx + p2.xx - 2 * p1.xx) / 2,
                    p0.yy + t * (4 * p1.yy - p2.yy - 3 * p0.yy) / 2 + t * t * (p0.yy + p2.yy - 2 * p1.yy) / 2};
    };
    tBod predchozi = p0;
    for (int k = 1; k <= 15; ++k) {
        // The last point is taken as given, so rounding cannot leave a gap before the next part of
        // a path.
        const tBod dalsi = k == 15 ? p2 : bod(2.0 * k / 15);
        segment(kde, nullptr, k, predchozi, dalsi);
        predchozi = dalsi;
    }
}

namespace {

struct tHranaSrafy {
    double hx, hy, dx, dy;  // upper end first
};

// The working memory of a hatch scan, kept per thread: a plan hatches thousands of small
// areas, and allocating it for each of them cost more than many of their scans. A scan
// started from another's segment callback works in memory of its own.
struct tPametSrafovani {
    std::vector<tHranaSrafy> hrany;
    std::vector<double> pruseciky;
    bool obsazena = false;
};

// Lends the thread's shared memory for one scan and returns it in the destructor, also on an early
// return. If the shared memory is already lent, this object allocates its own and leaves the flag
// alone. It cannot be copied, since a copy would give the memory back while the scan still uses
// it.
class tZapujcenaPametSrafovani {
public:
    tZapujcenaPametSrafovani() {
        static thread_local tPametSrafovani sdilena;
        if (!sdilena.obsazena) {
            fPamet = &sdilena;
            sdilena.obsazena = true;
        } else {
            fVlastni = std::make_unique<tPametSrafovani>();
            fPamet = fVlastni.get();
        }
        // Clearing removes the previous scan's values but keeps the capacity, which is the gain of
        // sharing.
        fPamet->hrany.clear();
        fPamet->pruseciky.clear();
    }
    ~tZapujcenaPametSrafovani() {
        if (!fVlastni) fPamet->obsazena = false;
    }
    tZapujcenaPametSrafovani(const tZapujcenaPametSrafovani &) = delete;
    tZapujcenaPametSrafovani &operator=(const tZapujcenaPametSrafovani &) = delete;
    tPametSrafovani &operator*() { return *fPamet; }

private:
    tPametSrafovani *fPamet = nullptr;
    std::unique_ptr<tPametSrafovani> fVlastni;
};

// Fills an area with parallel lines from top to bottom. The edges of all rings go into one list,
// and each line is drawn between its 1st and 2nd crossing, 3rd and 4th and so on, so a ring inside
// another becomes a hole. Line k lies at pocatekY + k * rozestup, which makes neighbouring areas
// with the same origin match.
void SrafujKruhy(tPlatno *kde, const std::pair<const tBod *, int> *kruhy, size_t pocetKruhu, double pocatekX,
                 double pocatekY, double posunX, double rozestup, const Grafika::tUsekSrafy &usek,
                 Grafika::tSrafovaciData *data) {
    // Written as a negation so that a spacing that is not a number is refused too.
    if (!(rozestup > 0) || !usek) return;
    tZapujcenaPametSrafovani pamet;
    std::vector<tHranaSrafy> &hrany = (*pamet).hrany;
    double nejnizsi = 0;
    bool prvniBod = true;
    for (size_t kruh = 0; kruh < pocetKruhu; ++kruh) {
        const auto &[body, pocetBodu] = kruhy[kruh];
        if (pocetBodu < 3 || !body) continue;
        hrany.reserve(hrany.size() + size_t(pocetBodu));
        for (int i = 0; i < pocetBodu; ++i) {
            const tBod &a = body[i], &b = body[(i + 1) % pocetBodu];
            // The flag lets the first point set the minimum; starting from 0 would be wrong for an
            // area lying wholly above it.
            if (prvniBod || a.yy < nejnizsi) nejnizsi = a.yy;
            prvniBod = false;
            if (a == b) continue;
            if (a.yy >= b.yy)
                hrany.push_back({a.xx, a.yy, b.xx, b.yy});
            else
                hrany.push_back({b.xx, b.yy, a.xx, a.yy});
        }
    }
    if (hrany.size() <= 2) return;
    std::sort(hrany.begin(), hrany.end(), [](const tHranaSrafy &a, const tHranaSrafy &b) { return a.hy > b.hy; });
    const double vrch = hrany.front().hy;
    if (!std::isfinite(vrch) || !std::isfinite(nejnizsi)) return;
    const double rel = (vrch - pocatekY) / rozestup;
    // Lines are numbered in 64-bit integers and placed in doubles: an origin more spacings away
    // than a double counts exactly, or a spacing so small that even the thinning step would not
    // fit, places no line soundly (a damaged file's hatch), so nothing is drawn.
    constexpr double kNejvetsiPocet = 4.0e15;
    if (!std::isfinite(rel) || std::fabs(rel) > kNejvetsiPocet ||
        !((vrch - nejnizsi) / rozestup < kNejvetsiPocet))
        return;
    // Finds the first line at or below the top. With spacing 3 and origin 0, a top at 10 gives k =
    // 3 and y = 9. A top at -1 truncates to 0, which would lie above the area, so k is lowered to
    // -1 and y is -3.
    int64_t k = int64_t(rel);  // truncated toward zero
    if (vrch - pocatekY < 0) --k;
    double y = pocatekY + double(k) * rozestup;
    // A hatch of very many lines is thinned rather than dropped: every n-th line is drawn.
    const double pocetCar = (y - nejnizsi) / rozestup + 1;
    int64_t krok = 1;
    // Three times the permitted number of lines gives a step of 3. k still counts by the true
    // spacing, so the lines drawn stay where they would be without thinning.
    if (pocetCar > Grafika::kNejvicCarSrafy) krok = int64_t(std::ceil(pocetCar / Grafika::kNejvicCarSrafy));
    std::vector<double> &pruseciky = (*pamet).pruseciky;
    while (y > nejnizsi) {
        pruseciky.clear();
        for (const tHranaSrafy &h : hrany) {
            if (h.hy < y) break;  // sorted: no later edge reaches this line
            // The upper end belongs to the edge and the lower one does not. A corner where the
            // outline goes on downwards is thus counted once, a peak twice and a bottom tip not at
            // all, which keeps the crossings paired. A level edge cannot satisfy both conditions,
            // so the division is by more than zero.
            if (h.hy >= y && y > h.dy) pruseciky.push_back(h.dx + (h.hx - h.dx) * (y - h.dy) / (h.hy - h.dy));
        }
        std::sort(pruseciky.begin(), pruseciky.end());
        // Each line's dash pattern starts posunX further than its neighbour's. It is computed from
        // k, so it does not depend on where the area begins.
        if (data) data->NastavPocatekCarek(double(k) * posunX + pocatekX);
        // Pairs of equal crossings, such as a peak touched by the line, have no length and are
        // skipped.
        for (size_t i = 0; i + 1 < pruseciky.size(); i += 2)
            if (pruseciky[i] != pruseciky[i + 1]) usek(kde, data, int(k), pruseciky[i], y, pruseciky[i + 1], y);
        k -= krok;
        // Computed anew from k instead of subtracting the spacing, so rounding errors do not add
        // up over many lines.
        y = pocatekY + double(k) * rozestup;
    }
}

} // namespace

void SrafujPolygon(tPlatno *kde, int pocetBodu, const tBod *body, double pocatekX, double pocatekY, double posunX,
                   double rozestup, const tUsekSrafy &usek, tSrafovaciData *data) {
    const std::pair<const tBod *, int> kruh{body, pocetBodu};
    SrafujKruhy(kde, &kruh, 1, pocatekX, pocatekY, posunX, rozestup, usek, data);
}

void SrafujPolygony(tPlatno *kde, const std::vector<std::pair<const tBod *, int>> &kruhy, double pocatekX,
                    double pocatekY, double posunX, double rozestup, const tUsekSrafy &usek, tSrafovaciData *data) {
    SrafujKruhy(kde, kruhy.data(), kruhy.size(), pocatekX, pocatekY, posunX, rozestup, usek, data);
}

namespace {
// The head of an arrow at p2: two wings along (p1 - p2) times the fraction, turned by minus
// and plus half the opening angle, drawn as one polyline through p2.
void KresliHrotSipky(tUniCanvas &c, const tBod &p1, const tBod &p2, double uhelOtevreniStupne, double zlomek) {
    // Points from the tip back along the shaft. For a shaft 100 long and zlomek 0.1, each wing is
    // 10 long.
    const tBod v{(p1.xx - p2.xx) * zlomek, (p1.yy - p2.yy) * zlomek};
    const double a = uhelOtevreniStupne / 2 * M_PI / 180;
    const double s = std::sin(a), co = std::cos(a);
    const tBod hrot[3] = {Vzorce::OtocAPosunBod(v, -s, co, p2), p2, Vzorce::OtocAPosunBod(v, s, co, p2)};
    c.PolyLine(hrot, 3);
}
}  // namespace

void KresliSipku(tPlatno &kde, const tBod &p1, const tBod &p2, double uhelOtevreniStupne, double zlomek) {
    if (!kde.UniCanvas) return;
    kde.UniCanvas->Line(p1.xx, p1.yy, p2.xx, p2.yy);
    KresliHrotSipky(*kde.UniCanvas, p1, p2, uhelOtevreniStupne, zlomek);
}

void KresliSipkuDelky(tPlatno &kde, bool kreslitCaru, const tBod &p1, const tBod &p2, double uhelOtevreniStupne,
                      double delkaKridla) {
    if (!kde.UniCanvas) return;
    if (kreslitCaru) kde.UniCanvas->Line(p1.xx, p1.yy, p2.xx, p2.yy);
    const double delka = std::hypot(p1.xx - p2.xx, p1.yy - p2.yy);
    // Without length the arrow has no direction, and the next line would divide by zero.
    if (delka == 0) return;
    // Turns the wing length into a fraction of the shaft and limits it to the whole shaft: wings
    // of 5 give 0.25 on a length of 20, but 1 on a length of 2.
    KresliHrotSipky(*kde.UniCanvas, p1, p2, uhelOtevreniStupne, std::min(delkaKridla, delka) / delka);
}

// Fills the bands around a rectangle w by h whose upper left corner is kotva, with y up before the
// turn. Neighbouring bands share a slanted edge from the outer to the inner corner, so they meet
// without overlap: with vlevo 2 and nahore 3, the left and top bands both use the edge from (-2,
// 3) to (0, 0).
void VyplnOkraje(tPlatno &kde, const tBod &kotva, double w, double h, double vlevo, double vpravo, double nahore,
                 double dole, double uhel) {
    if (!kde.UniCanvas) return;
    const double s = std::sin(uhel), c = std::cos(uhel);
    auto pasek = [&](std::array<tBod, 4> body) {
        for (tBod &b : body) b = Vzorce::OtocAPosunBod(b, s, c, kotva);
        kde.UniCanvas->Polygon(body.data(), 4);
    };
    if (vlevo > 0) pasek({tBod{-vlevo, nahore}, {0, 0}, {0, -h}, {-vlevo, -h - dole}});
    if (vpravo > 0) pasek({tBod{w + vpravo, nahore}, {w + vpravo, -h - dole}, {w, -h}, {w, 0}});
    if (nahore > 0) pasek({tBod{-vlevo, nahore}, {w + vpravo, nahore}, {w, 0}, {0, 0}});
    if (dole > 0) pasek({tBod{-vlevo, -h - dole}, {0, -h}, {w, -h}, {w + vpravo, -h - dole}});
}

namespace {
// One outline for the whole program: it is emptied by VymazBodyObrysu, filled point by point and
// read through BodyObrysu.
std::vector<QPoint> &Obrys() {
    static std::vector<QPoint> obrys;
    return obrys;
}
}  // namespace

void VymazBodyObrysu() { Obrys().clear(); }

void PridejBodObrysu(int x, int y) {
    auto &o = Obrys();
    // Once 2000 points are stored, further ones are dropped without notice, so a very long outline
    // ends early.
    if (o.size() >= 2000) return;
    if (!o.empty() && o.back() == QPoint(x, y)) return;
    o.emplace_back(x, y);
}

// Returns the live list, not a copy; the next clearing or added point changes what the caller
// sees.
const std::vector<QPoint> &BodyObrysu() { return Obrys(); }

// ---- bitmaps ----

namespace {
// Bytes per pixel of the bitmaps the helpers work on (blue, green, red[, alpha]); 0 otherwise.
int BajtuNaPixel(const QImage &b) {
    switch (b.format()) {
    case QImage::Format_BGR888:
        return 3;
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return 4;
    default:
        return 0;
    }
}
}  // namespace

void ProhodCervenouAModrou(QImage &bitmapa) {
    const int bpp = BajtuNaPixel(bitmapa);
    if (!bpp) return;
    for (int y = 0; y < bitmapa.height(); ++y) {
        uchar *r = bitmapa.scanLine(y);
        // Blue is byte 0 and red byte 2 in each supported format, so green and the fourth byte
        // stay in place. A second call restores the bitmap.
        for (int x = 0; x < bitmapa.width(); ++x) std::swap(r[bpp * x], r[bpp * x + 2]);
    }
}

void NastavAlfuBitmapy(QImage &bitmapa, uint8_t alfa) {
    if (bitmapa.width() <= 0 || BajtuNaPixel(bitmapa) != 4) return;
    for (int y = 0; y < bitmapa.height(); ++y) {
        uchar *r = bitmapa.scanLine(y);
        for (int x = 0; x < bitmapa.width(); ++x) r[4 * x + 3] = alfa;
    }
}

QSize SpocitejZmensenouVelikost(const QImage *bitmapa, double faktor) {
    if (!bitmapa) return {0, 0};
    const QSize vlastni = bitmapa->size();
    // A factor outside 0 up to 1, or a bitmap less than two pixels wide or high, keeps its own
    // size. Halves round to the even number: 101 by 50 at 0.5 gives 50 by 25.
    if (faktor >= 1 || faktor < 0 || bitmapa->width() < 2 || bitmapa->height() < 2) return vlastni;
    return {int(std::nearbyint(faktor * vlastni.width())), int(std::nearbyint(faktor * vlastni.height()))};
}

// Shrinks by averaging: each new pixel is the mean of the block of old pixels it covers. Bitmaps
// of an unsupported format and factors that would not shrink leave the bitmap as it is.
void ZmensiBitmapu(QImage &bitmapa, double faktor) {
    if (bitmapa.isNull() || faktor >= 1 || faktor < 0 || bitmapa.width() < 2 || bitmapa.height() < 2) return;
    // Handled before the reciprocal below, which would divide by zero; the result is a null image.
    if (faktor == 0) {
        bitmapa = QImage(0, 0, bitmapa.format());
        return;
    }
    const int bpp = BajtuNaPixel(bitmapa);
    if (!bpp) return;
    const bool alfa = bpp == 4 && bitmapa.hasAlphaChannel();
    const double k = 1 / faktor;
    // The source has to be kept apart, because bitmapa is replaced by the smaller image before the
    // first pixel is read.
    const QImage zdroj = bitmapa.copy();
    const QSize nova = SpocitejZmensenouVelikost(&zdroj, faktor);
    bitmapa = QImage(nova, zdroj.format());
    for (int y = 0; y < nova.height(); ++y) {
        uchar *cil = bitmapa.scanLine(y);
        // Blocks follow each other without gaps even when k is not whole: at factor 0.4, k is 2.5,
        // so row 0 covers source rows 0 to 1 and row 1 covers rows 2 to 4. The minimum keeps the
        // last block inside the source.
        const int r0 = int(y * k), r1 = std::min(int((y + 1) * k), zdroj.height()) - 1;
        for (int x = 0; x < nova.width(); ++x) {
            const int s0 = int(x * k), s1 = std::min(int((x + 1) * k), zdroj.width()) - 1;
            int64_t soucet[4] = {0, 0, 0, 0};
            int n = 0;
            for (int r = r0; r <= r1; ++r) {
                const uchar *radek = zdroj.constScanLine(r);
                for (int s = s0; s <= s1; ++s) {
                    const uchar *p = radek + bpp * s;
                    // Pixels less than half opaque are left out, so their colour does not bleed
                    // into the edges of a shape. A block with no other pixels has n = 0 and
                    // becomes fully transparent.
                    if (alfa && p[3] < 128) continue;
                    for (int c = 0; c < bpp; ++c) soucet[c] += p[c];
                    ++n;
                }
            }
            for (int c = 0; c < bpp; ++c) cil[bpp * x + c] = n ? uchar(soucet[c] / n) : 0;
        }
    }
}

void VyplnSachovnici(QImage &bitmapa) {
    if (bitmapa.isNull()) return;
    QPainter p(&bitmapa);
    p.fillRect(bitmapa.rect(), QBrush(Barva::Sachovnice()));
}

// Blends a horizontal gradient over the bitmap column by column; both the colour and the opacity
// change evenly from prvni to posledni. The opacities have to lie between 0 and 1, or the result
// may not fit a byte.
void NakresliPrechod(QImage &bitmapa, int prvni, int posledni, TColor barva1, TColor barva2, float kryti1,
                     float kryti2) {
    const int bpp = BajtuNaPixel(bitmapa);
    if (!bpp) return;
    // The range is cut to the bitmap before the ratio is computed, so the full change of colour
    // always falls within the visible columns.
    prvni = std::max(prvni, 0);
    posledni = std::min(posledni, bitmapa.width() - 1);
    if (posledni < prvni) return;
    const uint32_t c1 = uint32_t(barva1), c2 = uint32_t(barva2);
    for (int o = prvni; o <= posledni; ++o) {
        // A single column has no span to divide by and takes the middle of both colours.
        const double r = posledni == prvni ? 0.5 : double(o - prvni) / (posledni - prvni);
        const double t = kryti1 + (kryti2 - kryti1) * r;
        double kanal[3];  // red, green, blue
        for (int i = 0; i < 3; ++i) {
            const double a = (c1 >> (8 * i)) & 0xFF, b = (c2 >> (8 * i)) & 0xFF;
            kanal[i] = a + (b - a) * r;
        }
        for (int y = 0; y < bitmapa.height(); ++y) {
            uchar *p = bitmapa.scanLine(y) + bpp * o;
            // The bitmap stores blue first while kanal starts with red, hence the reversed
            // indices. A channel of 200 laid at opacity 0.25 over 100 gives 125.
            p[0] = uchar(std::nearbyint(t * kanal[2] + (1 - t) * p[0]));
            p[1] = uchar(std::nearbyint(t * kanal[1] + (1 - t) * p[1]));
            p[2] = uchar(std::nearbyint(t * kanal[0] + (1 - t) * p[2]));
        }
    }
}

// procento is the share of barva2: 30 percent between channels 100 and 200 gives 130. Fractions
// are cut off, and as the percentage is limited to 0 to 100, no channel exceeds 255 and spills
// into the next one.
TColor SmichejBarvy(TColor barva1, TColor barva2, int procento) {
    procento = std::clamp(procento, 0, 100);
    const uint32_t a = uint32_t(Barva::SkutecnaBarva(barva1)), b = uint32_t(Barva::SkutecnaBarva(barva2));
    uint32_t v = 0;
    for (int i = 0; i < 3; ++i) {
        const uint32_t ca = (a >> (8 * i)) & 0xFF, cb = (b >> (8 * i)) & 0xFF;
        v |= (((100 - procento) * ca + procento * cb) / 100) << (8 * i);
    }
    return TColor(v);
}

}  // namespace Grafika
