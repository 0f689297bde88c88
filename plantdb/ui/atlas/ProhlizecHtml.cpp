#include "plantdb/ui/atlas/ProhlizecHtml.h"

#include <QCloseEvent>
#include <QMoveEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <algorithm>
#include <unistd.h>

namespace {
// Set when the engine's renderer has ended abnormally: it is not tried again in this run.
QString &DuvodSelhani() {
    static QString d;
    return d;
}
} // namespace

TProhlizecHtmlForm::TProhlizecHtmlForm(QWidget *parent) : TProhlizecHtmlZaklad(parent) {
    setObjectName(QStringLiteral("ProhlizecHtmlForm"));
    // A window of its own beside the strip that owns it.
    setWindowFlag(Qt::Window);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    fProhlizec = new QWebEngineView(this);
    fProhlizec->setObjectName(QStringLiteral("WebBrowser"));
    l->addWidget(fProhlizec);
    // A shortcut, not a key handler: the page has the keyboard focus.
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WindowShortcut);
    connect(esc, &QShortcut::activated, this, &QWidget::close);
    connect(fProhlizec, &QWebEngineView::titleChanged, this, [this](const QString &t) { fTitulekStranky = t; });
    connect(fProhlizec, &QWebEngineView::loadFinished, this, [this](bool ok) {
        fNacteno = ok;
        if (ok) fTitulekStranky = fProhlizec->title();
    });
    connect(fProhlizec->page(), &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus stav, int kod) {
                if (stav == QWebEnginePage::NormalTerminationStatus) return;
                Selhani(QStringLiteral("zobrazovací proces prohlížeče skončil chybou %1").arg(kod));
            });
}

TProhlizecHtmlForm::~TProhlizecHtmlForm() = default;

QString TProhlizecHtmlForm::Prekazka() const {
    if (!DuvodSelhani().isEmpty()) return DuvodSelhani();
    return ProhlizecHtml::PrekazkaPro(::geteuid() == 0, qgetenv(ProhlizecHtml::kPrepinaceJadra),
                                      qEnvironmentVariableIsSet(ProhlizecHtml::kBezIzolace));
}

bool TProhlizecHtmlForm::NASTAV(int Horni, const QString &Obrazek, QWidget *aCloseHandle, const QString &Nadpis) {
    if (!Prekazka().isEmpty()) return false;
    fHorni = Horni;
    fZavritS = aCloseHandle;
    fStranka = Obrazek;
    fTitulekStranky.clear();
    fNacteno = false;
    fZavrenoSelhanim = false;
    setWindowTitle(Nadpis);
    fProhlizec->load(QUrl::fromLocalFile(Obrazek));
    Umisti();
    show();
    raise();
    activateWindow();
    fProhlizec->setFocus();
    return true;
}

void TProhlizecHtmlForm::Umisti() {
    const QScreen *s = fZavritS && fZavritS->screen() ? fZavritS->screen() : screen();
    if (!s) s = QGuiApplication::primaryScreen();
    if (!s) return;
    // Before the window manager has framed the window its frame is not known: the strip's own
    // frame stands in for it (the same window manager frames both), and the window is placed
    // again once its real frame is known, so that it never runs past the screen's bottom.
    QSize ramecek = frameGeometry().size() - size();
    if (ramecek.isNull() && fZavritS && fZavritS->isWindow()) ramecek = fZavritS->frameGeometry().size() - fZavritS->size();
    fUmistenoSRameckem = frameGeometry().size() - size();
    const QRect r = ProhlizecHtml::SpocitejUmisteni(s->availableGeometry(), fHorni, ramecek);
    resize(r.width() - ramecek.width(), r.height() - ramecek.height());
    move(r.topLeft());
}

void TProhlizecHtmlForm::showEvent(QShowEvent *e) {
    TProhlizecHtmlZaklad::showEvent(e);
    Umisti();
}

void TProhlizecHtmlForm::moveEvent(QMoveEvent *e) {
    TProhlizecHtmlZaklad::moveEvent(e);
    // The window manager reports the frame with a move once it has framed the window.
    if (isVisible() && frameGeometry().size() - size() != fUmistenoSRameckem) Umisti();
}

void TProhlizecHtmlForm::Selhani(const QString &duvod) {
    DuvodSelhani() = duvod;
    fZavrenoSelhanim = true;
    close();
    if (Selhalo) Selhalo(fStranka, duvod);
}

void TProhlizecHtmlForm::closeEvent(QCloseEvent *e) {
    const bool bylo = isVisible();
    TProhlizecHtmlZaklad::closeEvent(e);
    // Its opener (the photo strip) closes with it, unless the page failed and goes elsewhere.
    if (bylo && !fZavrenoSelhanim && fZavritS && fZavritS != this)
        QMetaObject::invokeMethod(fZavritS, "close", Qt::QueuedConnection);
    // Nothing keeps playing or loading behind a hidden window.
    fProhlizec->stop();
}

