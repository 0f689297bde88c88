#pragma once
// The self-closing note: a borderless window on top, over the window it belongs to, with a
// word-wrapped text. It stays fully visible for most of its display time, fades out over the
// last fifth of it (at most 2 s) and closes itself; the mouse passes through it to the window
// below. The plan windows show their drawing errors in it.
#include <QColor>
#include <QDateTime>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <functional>

class QLabel;
class QTimer;

class TMizejiciHlaseniForm : public QWidget {
    Q_OBJECT
public:
    // Shows a note aligned to the top-left of `zarovnat` (none: the screen's origin), `sirka96`
    // pixels of 96 dpi wide (0 or less: the note's own width), in the colour, at the base
    // opacity (1..255) for `dobaMs` (0 or less: 5000 ms). The note belongs to `vlastnik` and
    // frees itself when it ends.
    static TMizejiciHlaseniForm *ZobrazHlaseni(QWidget *vlastnik, QWidget *zarovnat, const QString &text, bool vlevoNahore,
                                               int sirka96, const QColor &barva, int kryti, int dobaMs);

    // The fade: a fifth of the display time, 0..2000 ms.
    static int DobaBlednuti(int dobaZobrazeniMs) { return std::clamp(dobaZobrazeniMs / 5, 0, 2000); }
    // The opacity (0..255) at a time: the base one until the fade begins, then falling in
    // proportion to the time left, 0 at the end.
    int KrytiV(const QDateTime &cas) const;
    // The clock the note runs on (tests set their own; none: the system clock).
    static void NastavHodiny(std::function<QDateTime()> hodiny);

    QLabel *eText = nullptr;
    QTimer *tmCasovac = nullptr;
    int DobaZobrazeniMs = 5000;
    int DobaBlednutiMs = 1000;
    int ZakladniKryti = 255;
    QDateTime ZobrazeniZacatek, ZobrazeniKonec, BlednutiZacatek;

    // One timer step (public for tests): the opacity, and the end.
    void Krok();

protected:
    void showEvent(QShowEvent *e) override;

private:
    explicit TMizejiciHlaseniForm(QWidget *vlastnik);
};
