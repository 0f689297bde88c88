#include "core/ui/Barva.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QShortcut>
#include <algorithm>

#include "core/ui/VyberBarvy.h"

tBarva::tBarva(QWidget *parent, const QString &popisek) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setMinimumSize(40, 21);
    setCursor(Qt::PointingHandCursor);
    // A control of its dialog as any other: Tab reaches it and Space opens the picker.
    setFocusPolicy(Qt::StrongFocus);
    NastavBarvuPanelu(Barva::Paleta[255]);
    SetPopisek(popisek);
}

void tBarva::SetPopisek(const QString &text) {
    fPopisek = text;
    // The caption is drawn inside the swatch: a layout must not squeeze it narrower than that
    // (a slider beside it would otherwise cover the text).
    QString bezZkratky = text;
    bezZkratky.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    const int sirkaTextu = text.isEmpty() ? 0 : fontMetrics().horizontalAdvance(bezZkratky) + 2 * frameWidth() + 8;
    setMinimumWidth(std::max(40, sirkaTextu));
    delete fZkratka;
    fZkratka = nullptr;
    const QKeySequence k = QKeySequence::mnemonic(text);
    if (!k.isEmpty() && parentWidget()) {
        fZkratka = new QShortcut(k, parentWidget()->window());
        connect(fZkratka, &QShortcut::activated, this, [this] {
            if (isVisible() && isEnabled()) Vyber();
        });
    }
    update();
}

void tBarva::NastavBarvuPanelu(TColor c) {
    fPozadi = QColor(Barva::Cervena(c), Barva::Zelena(c), Barva::Modra(c));
    update();
}

void tBarva::SetBarva(uint8_t index) {
    fNastavilBgra = false;
    Ruzne = false;
    if (index == fBarva) return;
    fBarva = index;
    fBarvaBgra = Barva::ColorNaBgra(Barva::Paleta[index]);
    NastavBarvuPanelu(Barva::Paleta[index]);
    emit OnChange(this);
}

void tBarva::SetBarvaBgra(TAlphaColor barva) {
    fNastavilBgra = true;
    Ruzne = false;
    if (barva == fBarvaBgra) {
        update();
        return;
    }
    fBarvaBgra = barva;
    if (barva != 0) {
        NastavBarvuPanelu(Barva::BgraNaColor(barva));
        fBarva = Barva::NejblizsiBarvaPalety(Barva::BgraNaColor(barva));
    } else {
        NastavBarvuPanelu(Barva::RGB(255, 255, 255));
        fBarva = Barva::kIndexBezBarvy;
    }
    emit OnChange(this);
}

void tBarva::Vyber() {
    TVyberBarvyForm &f = VyberBarvyForm();
    if (fNastavilBgra) {
        TAlphaColor c = fBarvaBgra;
        if (f.VyberBarvuBgra(c, fSmiBezBarvy) == 1) {
            // Standing for differing colours, the swatch takes only a colour the user chose; the
            // picker proposes its own colour for the placeholder (black where none is allowed).
            if (Ruzne && !f.Vybrano) return;
            const bool stejna = c == fBarvaBgra;
            Ruzne = false;
            SetBarvaBgra(c);
            fBarva = c == 0 ? Barva::kIndexBezBarvy : Barva::NejblizsiBarvaPalety(Barva::BgraNaColor(c));
            Zmenil = true;
            // A colour confirmed in the picker is the user's choice even when the swatch already
            // showed it (a swatch standing in for "by layer" shows black): owners must hear it.
            if (stejna) emit OnChange(this);
        }
    } else {
        uint8_t c = fBarva;
        if (f.VyberBarvu(c, fSmiBezBarvy) == 1) {
            if (Ruzne && !f.Vybrano) return;
            const bool stejna = c == fBarva;
            Ruzne = false;
            SetBarva(c);
            fBarvaBgra = Barva::PaletaBgra[c];
            Zmenil = true;
            if (stejna) emit OnChange(this);
        }
    }
}

void tBarva::paintEvent(QPaintEvent *e) {
    {
        QPainter p(this);
        const QRect vnitrek = contentsRect();
        p.fillRect(vnitrek, fPozadi);
        const bool sachovnice = fSmiBezBarvy && BezBarvy();
        if (sachovnice) p.fillRect(vnitrek, QBrush(Barva::Sachovnice()));
        if (!fPopisek.isEmpty()) {
            const TColor pozadi = Barva::RGB(fPozadi.red(), fPozadi.green(), fPozadi.blue());
            const TColor k = sachovnice ? Barva::RGB(0, 0, 0) : Barva::KontrastniBarva(pozadi);
            p.setPen(QColor(Barva::Cervena(k), Barva::Zelena(k), Barva::Modra(k)));
            p.drawText(vnitrek, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, fPopisek);
        }
        if (hasFocus()) {
            // The focus frame, dotted, in the colour that shows on the swatch's own.
            const TColor pozadi = Barva::RGB(fPozadi.red(), fPozadi.green(), fPozadi.blue());
            const TColor k = sachovnice ? Barva::RGB(0, 0, 0) : Barva::KontrastniBarva(pozadi);
            p.setPen(QPen(QColor(Barva::Cervena(k), Barva::Zelena(k), Barva::Modra(k)), 1, Qt::DotLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(vnitrek.adjusted(1, 1, -2, -2));
        }
    }
    QFrame::paintEvent(e);
}

void tBarva::keyPressEvent(QKeyEvent *e) {
    if (e->key() == Qt::Key_Space && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !e->isAutoRepeat()) {
        e->accept();
        Vyber();
        return;
    }
    QFrame::keyPressEvent(e);
}

void tBarva::focusInEvent(QFocusEvent *e) {
    QFrame::focusInEvent(e);
    update();
}

void tBarva::focusOutEvent(QFocusEvent *e) {
    QFrame::focusOutEvent(e);
    update();
}

void tBarva::mouseReleaseEvent(QMouseEvent *e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) Vyber();
}
