// The self-closing note: its fade over the last fifth of its time (at most 2 s), its opacity
// on an injected clock, its width and placement.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QTimer>
#include <QPointer>
#include <QWidget>

#include "shell/ui/MizejiciHlaseni.h"

using namespace Qt::StringLiterals;

namespace {

// Time is under the test's control: the clock lambda reads ted by reference, so moving ted and
// calling Krok() by hand steps the note without waiting for real time.
TEST(MizejiciHlaseni, FadesOverTheLastFifthAtMostTwoSeconds) {
    QDateTime ted(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC);
    TMizejiciHlaseniForm::NastavHodiny([&ted] { return ted; });
    QWidget okno;
    okno.resize(600, 400);
    okno.show();
    struct {
        int doba, kryti;
        int blednuti;
    } pripady[] = {{1000, 255, 200}, {20000, 220, 2000}, {0, 255, 1000}, {5000, 300, 1000}, {-7, 0, 1000}};
    // A duration of 0 or -7 falls back to 5000 ms, so its fade is 1000 ms; 20000 ms would give
    // 4000 and is capped at 2000. Opacity is clamped to 1..255: 300 becomes 255 and 0 becomes 1.
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.doba);
        const QDateTime start = ted;
        QPointer<TMizejiciHlaseniForm> f =
            TMizejiciHlaseniForm::ZobrazHlaseni(&okno, &okno, u"Chyba"_s, false, 0, Qt::yellow, p.kryti, p.doba);
        ASSERT_TRUE(f);
        const int doba = p.doba > 0 ? p.doba : 5000;
        const int zaklad = std::clamp(p.kryti, 1, 255);
        EXPECT_EQ(f->DobaZobrazeniMs, doba);
        EXPECT_EQ(f->DobaBlednutiMs, p.blednuti);
        EXPECT_EQ(f->ZakladniKryti, zaklad);
        // Full base opacity until the fade, then in proportion to the time left.
        const struct {
            int ms, kryti;
        } body[] = {{0, zaklad},
                    {doba - p.blednuti - 1, zaklad},
                    {doba - p.blednuti, zaklad},
                    {doba - p.blednuti / 2, int(std::lround(zaklad / 2.0))},
                    {doba - p.blednuti / 4, int(std::lround(zaklad / 4.0))},
                    {doba, 0}};
        // Halves round away from zero: base 255 gives 128 halfway through the fade, base 1 still
        // gives 1 there and 0 at a quarter left.
        for (const auto &b : body) EXPECT_EQ(f->KrytiV(start.addMSecs(b.ms)), b.kryti) << b.ms;
        ted = start.addMSecs(doba - 1);
        f->Krok();
        EXPECT_TRUE(f->tmCasovac->isActive());
        ted = start.addMSecs(doba);
        f->Krok();
        EXPECT_FALSE(f->tmCasovac->isActive());
        // processEvents() alone may leave a deferred deletion pending, so those events are sent
        // explicitly; the loop ends early once the QPointer turns null.
        for (int i = 0; i < 5 && f; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        EXPECT_FALSE(f);
    }
    // The installed clock refers to the local ted, so it must be replaced before ted goes out of
    // scope.
    TMizejiciHlaseniForm::NastavHodiny({});
}

TEST(MizejiciHlaseni, WidthPlacementAndLongTexts) {
    QWidget okno;
    okno.resize(600, 300);
    okno.show();
    const QString dlouhy = QString(u"Prvek nelze vykreslit. "_s).repeated(200);
    QPointer<TMizejiciHlaseniForm> f =
        TMizejiciHlaseniForm::ZobrazHlaseni(&okno, &okno, dlouhy, true, 400, Qt::yellow, 220, 10000);
    ASSERT_TRUE(f);
    const QMargins m = f->layout()->contentsMargins();
    // The requested 400 counts at 96 dpi: at 120 dpi the text takes 500 pixels, with the layout's
    // side margins added.
    EXPECT_EQ(f->width(), int(std::lround(400 * okno.logicalDpiX() / 96.0)) + m.left() + m.right());
    EXPECT_EQ(f->pos(), okno.mapToGlobal(QPoint(0, 0)));
    // A long text is cut at two thirds of the window's height.
    EXPECT_LE(f->eText->height(), okno.height() * 2 / 3);
    EXPECT_EQ(f->eText->alignment(), Qt::AlignLeft | Qt::AlignTop);
    f->close();
}

} // namespace
