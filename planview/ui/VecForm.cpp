/*
 * Lays out the frame shared by the element dialogs and spreads one edit over a whole selection.
 * Nastav has to run before anything is written, because Zmenil, ZacinaMenit and ZapisDoVsech walk
 * the selection it stores and quietly do nothing without one. From the OK button control goes to
 * the derived OKClick, which may write through ZapisDoVsech. The list dialog at the end picks one
 * kind code and hands it back in VybranyDruh.
 */
#include "planview/ui/VecForm.h"

#include <QHBoxLayout>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

#include "project/ObjektHT.h"
#include "project/Prvky.h"

TVecForm::TVecForm(QWidget *parent) : QDialog(parent ? parent : VzorForm::HlavniOkno()) {
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    QFont f = font();
    f.setPixelSize(12);
    setFont(f);
    auto *hlavni = new QVBoxLayout(this);
    hlavni->setContentsMargins(8, 8, 8, 0);
    Obsah = new QWidget(this);
    Obsah->setObjectName("Obsah");
    hlavni->addWidget(Obsah, 1);
    OKPanel = new QWidget(this);
    OKPanel->setObjectName("OKPanel");
    OKPanel->setFixedHeight(39);
    auto *dole = new QHBoxLayout(OKPanel);
    dole->setContentsMargins(0, 0, 0, 0);
    dole->addStretch(1);
    pOkStorno = new QWidget(OKPanel);
    pOkStorno->setObjectName("pOkStorno");
    pOkStorno->setFixedWidth(156);
    auto *tlacitka = new QHBoxLayout(pOkStorno);
    tlacitka->setContentsMargins(0, 0, 0, 0);
    OK = new QPushButton(QStringLiteral("&OK"), pOkStorno);
    OK->setObjectName("OK");
    OK->setDefault(true);
    Storno = new QPushButton(QStringLiteral("Storno"), pOkStorno);
    Storno->setObjectName("Storno");
    // Otherwise Storno would become the default button while it has the focus, and Enter would
    // cancel.
    Storno->setAutoDefault(false);
    tlacitka->addWidget(OK);
    tlacitka->addWidget(Storno);
    dole->addWidget(pOkStorno);
    hlavni->addWidget(OKPanel);
    // The virtual call is resolved at the click, so the derived dialog's OKClick runs although the
    // base constructor makes the connection.
    connect(OK, &QPushButton::clicked, this, [this] { VzorForm::SpustSOsetrenim([this] { OKClick(); }); });
    connect(Storno, &QPushButton::clicked, this, [this] { done(ModalniVysledek::mrCancel); });
}

TVecForm::~TVecForm() = default;

QString TVecForm::OdstranPocetZTitulku(const QString &titulek) {
    const int i = titulek.indexOf(QLatin1Char('['));
    return (i >= 0 ? titulek.left(i) : titulek).trimmed();
}

void TVecForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    v = av;
    Okno = aOkno;
    Novy = aNovy;
    NovyAkce = aNovy;
    // The old count goes first, so a dialog reused for 2 elements after 3 shows " [2]", not " [3]
    // [2]". A single element gets no count.
    QString titulek = OdstranPocetZTitulku(windowTitle());
    if (av && av->Count() > 1) titulek += QStringLiteral(" [%1]").arg(av->Count());
    setWindowTitle(titulek);
}

void TVecForm::NastavDalsiParametryPrvku(tDalsiParametryPrvku *aParametry) { DalsiParametryPrvku = aParametry; }

void TVecForm::Zmenil() {
    if (!v) return;
    for (int i = 0; i < v->Count(); ++i) v->GetItem(i)->Changed(chVlastnosti, 0, 0);
}

void TVecForm::ZacinaMenit() {
    if (!v) return;
    for (int i = 0; i < v->Count(); ++i) v->GetItem(i)->Changed(chZacinaMenit, 0, 0);
}

// QDialog's own reject would return 0 instead of the result the Storno button gives.
void TVecForm::reject() { done(ModalniVysledek::mrCancel); }

// Copy i belongs to element i of the selection, so zapis must not add, remove or reorder elements.
void TVecForm::ZapisDoVsech(const std::function<std::unique_ptr<tObjektHT>()> &novyPrvek,
                            const std::function<void(tObjektHT *)> &zapis) {
    if (!v) return;
    std::vector<std::unique_ptr<tObjektHT>> kopie;
    kopie.reserve(size_t(v->Count()));
    try {
        for (int i = 0; i < v->Count(); ++i) {
            tObjektHT *prvek = v->GetItem(i);
            auto k = novyPrvek();
            k->Assign(prvek);
            // Kept before the write, so a half-written element can be restored too. If zapis fails
            // on the third of five, three copies exist and the last two elements were never
            // touched.
            kopie.push_back(std::move(k));
            zapis(prvek);
        }
    } catch (...) {
        // Every element touched so far (the failing one included) gets its copy back.
        for (size_t i = 0; i < kopie.size(); ++i) {
            // A failed restore must not stop the remaining ones or replace the error that started
            // them.
            try {
                v->GetItem(int(i))->Assign(kopie[i].get());
            } catch (...) {
            }
        }
        Zmenil();
        throw;
    }
    Zmenil();
}

// --- choice of the kind to edit ------------------------------------------------------------

TVyberEditovanehoForm::TVyberEditovanehoForm(QWidget *parent) : TVzorBezPaneluOkForm(parent) {
    setWindowTitle(QStringLiteral("Výběr prvků pro úpravu"));
    Seznam = new QListWidget(pHlavni);
    Seznam->setObjectName("Seznam");
    fHlavniLayout->addWidget(Seznam);
    connect(Seznam, &QListWidget::itemDoubleClicked, this, [this] { OKClick(); });
    resize(320, 240);
}

void TVyberEditovanehoForm::PridejDruh(const QString &text, int32_t kod) {
    // The list owns the line, and the code stays with it through sorting.
    auto *polozka = new QListWidgetItem(text, Seznam);
    polozka->setData(Qt::UserRole, kod);
}

void TVyberEditovanehoForm::showEvent(QShowEvent *e) {
    Seznam->sortItems();
    // The viewport has its real height only once the layout is applied.
    if (layout()) layout()->activate();
    if (Seznam->count() > 0) {
        const int radek = qMax(1, Seznam->sizeHintForRow(0));
        // Two spare rows: 3 lines of 20 pixels need 100, so a viewport of 60 makes a dialog of 240
        // grow to 280.
        const int potreba = radek * (Seznam->count() + 2);
        const int ma = Seznam->viewport()->height();
        if (ma < potreba) {
            int vyska = height() + potreba - ma;
            if (QScreen *s = screen()) vyska = qMin(vyska, s->availableGeometry().height());
            resize(width(), vyska);
        }
    }
    VzorForm::VycentrujNaHlavnimOkne(this);
    TVzorBezPaneluOkForm::showEvent(e);
}

void TVyberEditovanehoForm::OKClick() {
    QListWidgetItem *p = Seznam->currentItem();
    // The current line may be unselected; the dialog still ends with mrOk, so the caller must
    // check for -1.
    VybranyDruh = (p && p->isSelected()) ? p->data(Qt::UserRole).toInt() : -1;
    done(ModalniVysledek::mrOk);
}
