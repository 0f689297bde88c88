/*
 * Runs a modal dialog that streams frames from a camera and hands back the one on screen when the
 * user confirms. Opening a device stops and closes the previous one, fills the list of formats,
 * applies the remembered one and starts the stream. Each frame then arrives in SnimekNalezen,
 * which stores it in MinulySnimekBitmap; the preview paints that same image and the OK action
 * copies it into the result. Changing the format restarts the stream without reopening the device.
 * Both ways of closing go through done(), which stops the stream and saves the choices.
 */
#include "survey/ui/Fotoaparat.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <QThread>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "survey/camera/CameraCapture.h"
#include "survey/camera/CameraQtSource.h"

int TFotoaparatForm::iCekaniPoZastaveniMs = 200;

namespace {
// The preview: the last frame, scaled down to fit and centred; drawn opaque.
class tNahledFotoaparatu : public QWidget {
public:
    // Keeps a reference to the dialog's image, not a copy, so the dialog only assigns a new frame
    // and calls update(). The image must outlive every paint of this widget.
    tNahledFotoaparatu(QWidget *rodic, const QImage &snimek) : QWidget(rodic), fSnimek(snimek) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMinimumSize(64, 48);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        // WA_OpaquePaintEvent means Qt does not clear the background, so the whole area is filled
        // here, before the early return for a missing frame; otherwise old pixels would stay
        // around or instead of the picture.
        p.fillRect(rect(), palette().window());
        if (fSnimek.isNull() || fSnimek.width() <= 0 || fSnimek.height() <= 0) return;
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(TFotoaparatForm::ObdelnikNahledu(size(), fSnimek.size()), fSnimek);
    }

private:
    const QImage &fSnimek;
};

// This text is also the saved key of a resolution: UlozNastaveni stores it and NaplnFormaty looks
// for it with findText. Any change to it, even in the spacing, makes the stored choices of users
// unmatched.
QString RadekFormatu(const TVideoFormat &f) {
    return QString::asprintf("(4CC: %s)  %d x %d   (fps: %d)   %s ",
                             CameraSupport::FourCCText(f.oSubType).toUtf8().constData(), f.iFrameWidth,
                             f.iFrameHeigth, f.iFramesPerSecond,
                             CameraSupport::FormatDescription(f.oSubType).toUtf8().constData());
}

QToolButton *KulateTlacitko(QWidget *rodic, QAction *a, QStyle::StandardPixmap obrazek) {
    auto *b = new QToolButton(rodic);
    b->setDefaultAction(a);
    b->setFixedSize(37, 37);
    b->setIconSize(QSize(32, 32));
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    b->setAutoRaise(true);
    // The action's own icon wins; the standard one only fills a gap. It is set on the action, so
    // everything showing that action gets it.
    if (a->icon().isNull()) a->setIcon(rodic->style()->standardIcon(obrazek));
    return b;
}
} // namespace

TFotoaparatForm::TFotoaparatForm(QWidget *aOwner, const QString &aRegistryPathForSettings)
    : QDialog(aOwner), RegistryPathForSettings(aRegistryPathForSettings),
      fKamera(std::make_unique<TCameraCaptureAsync>(CameraSources::Create())) {
    setWindowTitle(QStringLiteral("Fotografie"));
    setObjectName(QStringLiteral("FotoaparatForm"));
    resize(624, 441);

    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    pxNahled = new tNahledFotoaparatu(this, MinulySnimekBitmap);
    pxNahled->setObjectName(QStringLiteral("pxNahled"));
    l->addWidget(pxNahled, 1);
    lBezKamery = new QLabel(QStringLiteral("V počítači nebyla nalezena žádná kamera. Připojte kameru nebo fotoaparát "
                                           "a otevřete toto okno znovu."),
                            this);
    lBezKamery->setObjectName(QStringLiteral("lBezKamery"));
    lBezKamery->setAlignment(Qt::AlignCenter);
    lBezKamery->setWordWrap(true);
    lBezKamery->setMargin(12);
    lBezKamery->hide();
    l->addWidget(lBezKamery);

    pNastaveni = new QWidget(this);
    pNastaveni->setObjectName(QStringLiteral("pNastaveni"));
    auto *g = new QGridLayout(pNastaveni);
    eZarizeni = new QComboBox(pNastaveni);
    eZarizeni->setObjectName(QStringLiteral("eZarizeni"));
    eRozliseni = new QComboBox(pNastaveni);
    eRozliseni->setObjectName(QStringLiteral("eRozliseni"));
    auto *lz = new QLabel(QStringLiteral("Zařízení:"), pNastaveni);
    lz->setBuddy(eZarizeni);
    auto *lr = new QLabel(QStringLiteral("Rozlišení:"), pNastaveni);
    lr->setBuddy(eRozliseni);
    g->addWidget(lz, 0, 0);
    g->addWidget(eZarizeni, 0, 1);
    g->addWidget(lr, 1, 0);
    g->addWidget(eRozliseni, 1, 1);
    g->setColumnStretch(1, 1);
    l->addWidget(pNastaveni);

    pDolni = new QWidget(this);
    pDolni->setObjectName(QStringLiteral("pDolni"));
    pDolni->setFixedHeight(56);
    l->addWidget(pDolni);

    aNastaveni = new QAction(QStringLiteral("Nastavení"), this);
    aOk = new QAction(QStringLiteral("&OK"), this);
    aOk->setToolTip(QStringLiteral("Vyfotit"));
    aOk->setShortcut(QKeySequence(Qt::Key_F9));
    aOk->setShortcutContext(Qt::WindowShortcut);
    aStorno = new QAction(QStringLiteral("Storno"), this);
    addActions({aNastaveni, aOk, aStorno});
    btnNastaveni = KulateTlacitko(pDolni, aNastaveni, QStyle::SP_FileDialogDetailedView);
    btnOk = KulateTlacitko(pDolni, aOk, QStyle::SP_DialogApplyButton);
    btnStorno = KulateTlacitko(pDolni, aStorno, QStyle::SP_DialogCancelButton);
    // Installed only once the three buttons exist, because the filter calls RozmistiTlacitka,
    // which dereferences them.
    pDolni->installEventFilter(this);

    connect(aNastaveni, &QAction::triggered, this, [this] { pNastaveni->setVisible(!pNastaveni->isVisible()); });
    connect(aOk, &QAction::triggered, this, [this] {
        if (MinulySnimekBitmap.isNull() || MinulySnimekBitmap.width() <= 0 || MinulySnimekBitmap.height() <= 0) return;
        // A deep copy gives the photo its own pixels, independent of the buffer behind the
        // preview.
        PorizenaFotografie = MinulySnimekBitmap.copy();
        fKamera->StopBurst();
        accept();
    });
    connect(aStorno, &QAction::triggered, this, &QDialog::reject);

    NactiNastaveni();
    fKamera->OnFrameDataFound = [this](const QImage &s) { SnimekNalezen(s); };
    pNastaveni->hide();

    fZarizeni.PopulateList(fKamera->Source());
    for (int i = 0; i < fZarizeni.Count(); ++i) eZarizeni->addItem(fZarizeni[i].sUniqueName);
    // Without a camera the preview would stay blank with nothing to say why.
    lBezKamery->setVisible(fZarizeni.Count() == 0);
    int vybrane = 0;
    // The stored link is looked up among the devices present now; a negative result is raised to
    // 0, so an unknown device falls back to the first in the list.
    if (!VychoziZarizeni.isEmpty() && fZarizeni.Count() > 0)
        vybrane = std::max(0, fZarizeni.FindDeviceBySymbolicLink(VychoziZarizeni));
    VychoziZarizeni.clear();
    // The index is set before the signals are connected, so the device is opened once, by the
    // direct call below, and not a second time by the combo box. With an empty list the index is
    // -1.
    eZarizeni->setCurrentIndex(vybrane < eZarizeni->count() ? vybrane : -1);
    OtevriZarizeni();
    connect(eZarizeni, &QComboBox::currentIndexChanged, this, [this] { OtevriZarizeni(); });
    connect(eRozliseni, &QComboBox::currentIndexChanged, this, [this] { PouzijFormat(); });
    AktualizujOk();
}

// Stops the stream while everything SnimekNalezen writes to still exists: MinulySnimekBitmap is
// declared after fKamera and is therefore destroyed before it.
TFotoaparatForm::~TFotoaparatForm() {
    fKamera->StopBurst();
    fKamera->CloseSource();
}

QImage TFotoaparatForm::Vyfot(QWidget *aOwner, const QString &aRegistryPathForSettings) {
    TFotoaparatForm f(aOwner, aRegistryPathForSettings);
    if (f.exec() != QDialog::Accepted) return QImage();
    return f.PorizenaFotografie;
}

QRect TFotoaparatForm::ObdelnikNahledu(QSize aBox, QSize aFrame) {
    if (aFrame.width() <= 0 || aFrame.height() <= 0 || aBox.width() <= 0 || aBox.height() <= 0) return QRect();
    // The smaller ratio makes both sides fit and the 1.0 prevents enlarging. A 1920 x 1080 frame
    // in a 640 x 400 box gets min(0.370, 0.333, 1) and is drawn as 640 x 360 at (0, 20); a 320 x
    // 240 frame in a 640 x 480 box keeps its size at (160, 120).
    const double meritko = std::min({double(aBox.height()) / aFrame.height(), double(aBox.width()) / aFrame.width(), 1.0});
    const int w = int(std::lround(aFrame.width() * meritko));
    const int h = int(std::lround(aFrame.height() * meritko));
    return QRect((aBox.width() - w) / 2, (aBox.height() - h) / 2, w, h);
}

// Both values are used once: the constructor clears the device after selecting it, and the first
// NaplnFormaty clears the resolution. An empty path leaves both empty, which means no preference.
void TFotoaparatForm::NactiNastaveni() {
    VychoziZarizeni.clear();
    VychoziRozliseni.clear();
    if (RegistryPathForSettings.isEmpty()) return;
    QSettings s;
    VychoziZarizeni = s.value(RegistryPathForSettings + QStringLiteral("/Device")).toString();
    VychoziRozliseni = s.value(RegistryPathForSettings + QStringLiteral("/Resolution")).toString();
}

void TFotoaparatForm::UlozNastaveni() {
    if (RegistryPathForSettings.isEmpty()) return;
    const int z = eZarizeni->currentIndex();
    QSettings s;
    // The device is saved by its symbolic link, the value the constructor searches by, not by the
    // name shown. With nothing selected an empty string is written, which reads back as no
    // preference.
    s.setValue(RegistryPathForSettings + QStringLiteral("/Device"),
               z >= 0 && z < fZarizeni.Count() ? fZarizeni[z].oExtendedDetails.sSymbolicLink : QString());
    s.setValue(RegistryPathForSettings + QStringLiteral("/Resolution"),
               eRozliseni->currentIndex() >= 0 ? eRozliseni->currentText() : QString());
}

// Sleeps in the calling thread, so the window does not respond meanwhile. The test also keeps a
// negative value from becoming a huge unsigned one.
void TFotoaparatForm::Pockej() {
    if (iCekaniPoZastaveniMs > 0) QThread::msleep(ulong(iCekaniPoZastaveniMs));
}

void TFotoaparatForm::OtevriZarizeni() {
    fKamera->StopBurst();
    fKamera->CloseSource();
    Pockej();
    // The last frame belongs to the previous device; dropping it keeps it from being shown or
    // taken as a photo of the new one.
    MinulySnimekBitmap = QImage();
    pxNahled->update();
    const int z = eZarizeni->currentIndex();
    if (z >= 0 && z < fZarizeni.Count()) {
        AktualizujOk();
        fKamera->OpenDeviceSource(fZarizeni[z].oExtendedDetails.sSymbolicLink);
    }
    NaplnFormaty();
    SpustNahled();
}

void TFotoaparatForm::NaplnFormaty() {
    // The stored resolution is wanted the first time; later it is the line selected for the
    // previous device, so switching cameras keeps the format if the new one offers an identical
    // line.
    const QString hledany = !VychoziRozliseni.isEmpty() ? VychoziRozliseni : eRozliseni->currentText();
    VychoziRozliseni.clear();
    {
        // Without the blocker, clearing and refilling the list would run PouzijFormat and restart
        // the stream for passing selections. The chosen format is therefore applied directly after
        // the block.
        const QSignalBlocker b(eRozliseni);
        eRozliseni->clear();
        if (fKamera->SourceOpen())
            for (const TVideoFormat &f : fKamera->VideoFormats()) eRozliseni->addItem(RadekFormatu(f));
        // A line the device no longer offers selects nothing: its current format stays.
        eRozliseni->setCurrentIndex(hledany.isEmpty() ? -1 : eRozliseni->findText(hledany));
    }
    // The row number doubles as the index into VideoFormats(), so the list must keep that order
    // and must not be sorted or filtered.
    if (eRozliseni->currentIndex() >= 0) fKamera->SetVideoFormat(eRozliseni->currentIndex());
}

// Changes the format only while the stream is stopped, with the pause after stopping, and discards
// the old frame so that OK stays disabled until one in the new format arrives.
void TFotoaparatForm::PouzijFormat() {
    if (fKamera->BurstEnabled()) {
        fKamera->StopBurst();
        Pockej();
    }
    MinulySnimekBitmap = QImage();
    pxNahled->update();
    AktualizujOk();
    if (eRozliseni->currentIndex() >= 0) fKamera->SetVideoFormat(eRozliseni->currentIndex());
    SpustNahled();
}

void TFotoaparatForm::SpustNahled() {
    fKamera->SetListenerReady(true);
    if (!fKamera->BurstEnabled()) fKamera->StartBurst();
}

void TFotoaparatForm::AktualizujOk() {
    aOk->setEnabled(!MinulySnimekBitmap.isNull() && MinulySnimekBitmap.width() > 0 && MinulySnimekBitmap.height() > 0);
}

// Touches widgets, so it must run in the GUI thread. Readiness is withdrawn first and given back
// through the event queue; because the queued call has the dialog as its context, Qt drops it if
// the dialog is destroyed before then.
void TFotoaparatForm::SnimekNalezen(const QImage &aSnimek) {
    fKamera->SetListenerReady(false);
    MinulySnimekBitmap = aSnimek;
    AktualizujOk();
    pxNahled->update();
    // The next frame is taken only after this one has been painted.
    QMetaObject::invokeMethod(this, [this] { fKamera->SetListenerReady(true); }, Qt::QueuedConnection);
}

// The bottom panel has no layout, so the buttons are placed by hand after each resize. At a width
// of 624 and with 37 px buttons, OK stands at x = 293 and the cancel button at 579.
void TFotoaparatForm::RozmistiTlacitka() {
    const int okraj = 8;
    const int y = (pDolni->height() - btnOk->height()) / 2;
    btnNastaveni->move(okraj, y);
    btnStorno->move(pDolni->width() - okraj - btnStorno->width(), y);
    btnOk->move((pDolni->width() - btnOk->width()) / 2, y);
}

bool TFotoaparatForm::eventFilter(QObject *o, QEvent *e) {
    if (o == pDolni && e->type() == QEvent::Resize) RozmistiTlacitka();
    return QDialog::eventFilter(o, e);
}

void TFotoaparatForm::showEvent(QShowEvent *e) {
    // Clears the photo of an earlier showing, so a dialog shown again and cancelled does not still
    // hold it.
    PorizenaFotografie = QImage();
    RozmistiTlacitka();
    AktualizujOk();
    QDialog::showEvent(e);
}

void TFotoaparatForm::keyPressEvent(QKeyEvent *e) {
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        // An open drop-down list closes itself; a shown settings panel hides first.
        if (pNastaveni->isVisible())
            pNastaveni->hide();
        else
            reject();
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

// accept() and reject() both end here, so the device and resolution are remembered even when the
// user cancels.
void TFotoaparatForm::done(int r) {
    fKamera->StopBurst();
    UlozNastaveni();
    QDialog::done(r);
}
