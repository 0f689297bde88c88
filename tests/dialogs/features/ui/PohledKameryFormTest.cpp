// The camera view dialogs: the limits every value is stored within, the merged values of
// several views and what OK leaves of each, wrong numbers, the background photo's EXIF
// summary (field of view, direction, GPS position), the window mode that never switches a
// section on, and the 3D view of a print layout (view list, warning, sizes, preview).
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <gtest/gtest.h>

#include "canvas/ObrazkyPomocne.h"
#include "common/KontrolaOken.h"
#include "common/Uzivatel.h"
#include "common/ZaznamDialogu.h"
#include "core/Stream.h"
#include "core/UNIZpravy.h"
#include "core/ui/TrackBar.h"
#include "dialogs/features/ui/PohledKameryForm.h"
#include "dialogs/features/ui/PohledVTiskuForm.h"
#include "dialogs/features/ui/PrurezTerenemVTiskuForm.h"
#include "dialogs/features/ui/RamecForm.h"
#include "printing/PohledyKamery.h"
#include "project/Projekt.h"
#include "project/Prvky.h"
#include "project/Scena3D.h"
#include "common/Cekani.h"

namespace {

// Replaces the field's text through real key events, so the dialog sees an edit by the user and
// not a programmatic setText. An empty text sends just the Delete key and leaves the field blank.
// The pointer is used at once, so a findChild with a wrong field name crashes here.
void NapisKamera(QLineEdit *e, const QString &text) {
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    if (!text.isEmpty()) QTest::keyClicks(e, text);
}

// Views of one class in a project, selected together.
template <class T> struct tPohledyVPlanu {
    // Declared first because the views and the selection are built from its address, and members
    // are destroyed in reverse order, so the project outlives both.
    tProjekt projekt;
    // Plain pointers for the tests to reach the views by index; this struct does not delete them.
    std::vector<T *> pohledy;
    tVyber v;
    explicit tPohledyVPlanu(int pocet) : v(&projekt) {
        for (int i = 0; i < pocet; ++i) {
            auto *p = new T(&projekt);
            // The id is asked for after the previous view was added to the project's list, so the
            // views of one plan do not get the same id.
            p->SetIdPrvku(projekt.VsechnyPrvky.DejVolneIdPrvku());
            projekt.VsechnyPrvky.Add(p, false);
            pohledy.push_back(p);
            v.Add(p, false);
        }
    }
    // The body of a destructor runs before the members go, so the selection lets go of the views
    // while they still exist.
    ~tPohledyVPlanu() { v.Clear(); }
};

// Opens a dialog on existing elements and waits until it is on the screen, since key clicks need a
// shown window. A test has to set the values of its views before this call, because Nastav fills
// the fields from them.
template <class F, class T> void OtevriKameru(F &f, tPohledyVPlanu<T> &plan) {
    f.Nastav(&plan.v, nullptr, false);
    f.show();
    EXPECT_TRUE(Cekani::Ukazano(&f));
}

// A JPEG with the EXIF block put right after its start marker.
QByteArray JpegSExif(const QByteArray &app1) {
    QImage obraz(16, 8, QImage::Format_RGB32);
    obraz.fill(Qt::darkGreen);
    QByteArray jpg;
    QBuffer b(&jpg);
    b.open(QIODevice::WriteOnly);
    obraz.save(&b, "JPG");
    // With an empty block the picture stays a plain JPEG without EXIF, which the tests use for a
    // photo with no information and as the raw picture that exiftool tags.
    if (app1.isEmpty()) return jpg;
    // The length in a JPEG segment counts its own two bytes but not the marker. A block of 300
    // bytes gives 302, which is 0x012E, written below as 01 and 2E, high byte first. The two bytes
    // limit the block to 65533 bytes.
    const int delka = int(app1.size()) + 2;
    QByteArray segment("\xFF\xE1", 2);
    segment += char(delka >> 8);
    segment += char(delka & 0xFF);
    // The first two bytes are the start marker; the new segment goes between them and whatever the
    // encoder wrote next.
    return jpg.left(2) + segment + app1 + jpg.mid(2);
}

// Writes the data under the given name and returns the full path. Opening for writing truncates,
// so a test may use one name again for each of its cases. The file is closed when f goes out of
// scope, so the caller finds it complete, but it lasts just as long as the temporary directory.
QString UlozSoubor(const QTemporaryDir &d, const QString &jmeno, const QByteArray &data) {
    const QString cesta = d.filePath(jmeno);
    QFile f(cesta);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
    return cesta;
}

} // namespace

// Values outside the limits are not refused: OK closes the dialog and stores the nearest limit, so
// a field of view of 130 becomes 120 and 10 becomes 15. Rotation is wrapped instead, so -30
// becomes 330 and 720 becomes 0.
TEST(PohledKameryForm, HodnotyUkladaMeziMezemi) {
    struct tPripad {
        // The object name of the input field, looked up by findChild, so it has to match the name
        // set in the dialog.
        const char *pole;
        const char *text;
        double ocekavano;
    };
    // Perspective: tilt, field of view, horizon, rotation.
    const tPripad persp[] = {{"eSklonPohledu", "120", 90},  {"eSklonPohledu", "-95", -90}, {"eZornyUhel", "10", 15},
                             {"eZornyUhel", "130", 120},    {"eHorizont", "95", 90},       {"eHorizont", "5", 10},
                             {"eOtoceni", "-30", 330},      {"eOtoceni", "720", 0},        {"eFotografieZornyUhel", "0.5", 1}};
    // Each case has its own project and dialog, so no value stored by one case can make the next
    // one pass.
    for (const tPripad &c : persp) {
        SCOPED_TRACE(std::string(c.pole) + " " + c.text);
        tPohledyVPlanu<tPohledPerspektiva> plan(1);
        TPohledPerspektivaForm f;
        OtevriKameru(f, plan);
        NapisKamera(f.findChild<QLineEdit *>(QString::fromLatin1(c.pole)), QString::fromLatin1(c.text));
        Uzivatel::Klikni(f.OK);
        ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
        const tParPerspektiva0Obj &d = *plan.pohledy[0]->DataPohledu;
        // Picks the stored member by the field's name. The last branch takes any name not listed,
        // so a case for another field needs its own branch here, or its result is compared with
        // the photo's field of view.
        const double ulozeno = std::string(c.pole) == "eSklonPohledu" ? d.fSklonPohledu
                               : std::string(c.pole) == "eZornyUhel"  ? d.fZornyUhel
                               : std::string(c.pole) == "eHorizont"   ? d.fHorizont
                               : std::string(c.pole) == "eOtoceni"    ? d.Otoceni
                                                                      : d.Fotografie->ZornyUhel;
        EXPECT_DOUBLE_EQ(ulozeno, c.ocekavano);
    }
    // Axonometry: scale, elevation, rotation.
    const tPripad axon[] = {{"eMeritko", "5", 10},     {"eMeritko", "2000000", 1000000}, {"eNadhled", "100", 90},
                            {"eNadhled", "-5", 0},     {"eOtoceni", "-30", 330}};
    for (const tPripad &c : axon) {
        SCOPED_TRACE(std::string(c.pole) + " " + c.text);
        tPohledyVPlanu<tPohledAxonometrie> plan(1);
        TPohledAxonometrieForm f;
        OtevriKameru(f, plan);
        NapisKamera(f.findChild<QLineEdit *>(QString::fromLatin1(c.pole)), QString::fromLatin1(c.text));
        Uzivatel::Klikni(f.OK);
        ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
        const tParAxonometrie0Obj &d = *plan.pohledy[0]->DataPohledu;
        // As above, the last branch stands for the rotation and would also catch any field not
        // named here.
        const double ulozeno = std::string(c.pole) == "eMeritko"   ? d.fMeritko
                               : std::string(c.pole) == "eNadhled" ? d.fNadhled
                                                                   : d.Otoceni;
        EXPECT_DOUBLE_EQ(ulozeno, c.ocekavano);
    }
}

// Positions and angles show at most three decimals, not the binary noise of their last digits;
// a field left as it was keeps every digit of its value, a field typed over takes the text.
TEST(PohledKameryForm, CislaBezSumuAPuvodniHodnotaZustane) {
    struct tPripad {
        const char *nazev;
        const char *pole;  // typed over, or nothing
        const char *text;
    };
    // The first case changes nothing and the second types over X alone, so Y serves in both as the
    // untouched field.
    for (const tPripad &c : {tPripad{"untouched", "", ""}, tPripad{"X typed over", "eStredX", "1.5"}}) {
        SCOPED_TRACE(c.nazev);
        tPohledyVPlanu<tPohledPerspektiva> plan(1);
        // A reference to the view's own data: what is set here before opening fills the dialog,
        // and after OK the same reference reads what was written.
        tParPerspektiva0Obj &d = *plan.pohledy[0]->DataPohledu;
        d.StredX = 0.375781250000001;
        d.StredY = -37.2819660112351;
        TPohledPerspektivaForm f;
        OtevriKameru(f, plan);
        // The field shows 0.375781250000001 as 0.376. Reading that text back on OK would store
        // 0.376, so the dialog has to know that the field was not edited.
        EXPECT_EQ(f.Frame->eStredX->text(), QStringLiteral("0.376"));
        EXPECT_EQ(f.Frame->eStredY->text(), QStringLiteral("-37.282"));
        // An empty name is recognised by its first character being the terminating zero, and then
        // no key is sent.
        if (*c.pole) NapisKamera(f.findChild<QLineEdit *>(QString::fromLatin1(c.pole)), QString::fromLatin1(c.text));
        Uzivatel::Klikni(f.OK);
        ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
        // Compared exactly, since EXPECT_DOUBLE_EQ would let a difference in the last bits
        // through.
        EXPECT_EQ(d.StredX, *c.pole ? 1.5 : 0.375781250000001);
        EXPECT_EQ(d.StredY, -37.2819660112351);
    }
}

// Views that differ have no common value to show, so the slider hides its thumb and the label
// shows a dash. OK then has to tell an untouched slider from one set by the user, and three
// dialogs in turn check both sides of that.
TEST(PohledKameryForm, RuznaHustotaMlhyZustaneKazdemu) {
    tPohledyVPlanu<tPohledPerspektiva> plan(2);
    plan.pohledy[0]->DataPohledu->MlhaObj->Hustota = 10;
    plan.pohledy[1]->DataPohledu->MlhaObj->Hustota = 40;
    plan.pohledy[0]->Jmeno = QStringLiteral("Od domu");
    plan.pohledy[1]->Jmeno = QStringLiteral("Od branky");
    TPohledPerspektivaForm f;
    OtevriKameru(f, plan);
    // The densities 10 and 40 have no common value; a visible thumb would suggest one of them, or
    // some third number, as valid for both views.
    EXPECT_FALSE(f.Frame->eMlhaHustota->SliderVisible());
    EXPECT_EQ(f.Frame->eHustotaV->text(), QStringLiteral("-"));
    // The names differ: the field stays empty and OK keeps both.
    EXPECT_TRUE(f.eJmeno->text().isEmpty());
    EXPECT_TRUE(f.windowTitle().endsWith(QStringLiteral("[2]")));
    // One field is edited on purpose, so OK has something to write. It must reach both views
    // without taking the undecided density and name along.
    NapisKamera(f.Frame->eVyska, QStringLiteral("2.5"));
    Uzivatel::Klikni(f.OK);
    ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
    EXPECT_EQ(plan.pohledy[0]->DataPohledu->MlhaObj->Hustota, 10);
    EXPECT_EQ(plan.pohledy[1]->DataPohledu->MlhaObj->Hustota, 40);
    EXPECT_EQ(plan.pohledy[0]->Jmeno, QStringLiteral("Od domu"));
    EXPECT_EQ(plan.pohledy[1]->Jmeno, QStringLiteral("Od branky"));
    for (auto *p : plan.pohledy) EXPECT_DOUBLE_EQ(p->DataPohledu->StredZ, 2.5);

    // Moving the slider gives both views the density and shows it in the label.
    TPohledPerspektivaForm g;
    // The first dialog left the densities at 10 and 40, so this one opens without a common value
    // again.
    OtevriKameru(g, plan);
    g.Frame->eMlhaHustota->setFocus();
    QTest::keyClick(g.Frame->eMlhaHustota, Qt::Key_Right);
    EXPECT_TRUE(g.Frame->eMlhaHustota->SliderVisible());
    // The number after one key press depends on the slider's start and step, so the test compares
    // the label and the stored densities with the slider instead of a fixed number.
    EXPECT_EQ(g.Frame->eHustotaV->text(), QString::number(g.Frame->eMlhaHustota->value()));
    Uzivatel::Klikni(g.OK);
    EXPECT_EQ(plan.pohledy[0]->DataPohledu->MlhaObj->Hustota, g.Frame->eMlhaHustota->value());
    EXPECT_EQ(plan.pohledy[1]->DataPohledu->MlhaObj->Hustota, g.Frame->eMlhaHustota->value());

    // Home on the hidden slider shows the thumb at the least density: the label shows that
    // number, not "-", also when the slider's value stays where it was, and OK writes it.
    plan.pohledy[0]->DataPohledu->MlhaObj->Hustota = 10;
    // The second dialog gave both views one density, so they are set apart again; with equal
    // values the slider would open with its thumb shown.
    plan.pohledy[1]->DataPohledu->MlhaObj->Hustota = 40;
    TPohledPerspektivaForm h;
    OtevriKameru(h, plan);
    // The premise of the next steps: without the dash here, a later "0" would say nothing about
    // leaving the undecided state.
    ASSERT_EQ(h.Frame->eHustotaV->text(), QStringLiteral("-"));
    h.Frame->eMlhaHustota->setFocus();
    // Home may leave the value as it was, and a QSlider sends valueChanged just for a real change.
    // The label and the edited state therefore cannot rest on that signal alone.
    QTest::keyClick(h.Frame->eMlhaHustota, Qt::Key_Home);
    EXPECT_EQ(h.Frame->eHustotaV->text(), QStringLiteral("0"));
    Uzivatel::Klikni(h.OK);
    for (auto *p : plan.pohledy) EXPECT_EQ(p->DataPohledu->MlhaObj->Hustota, 0);
}

// With three views and a difference in the last, a merge that compared just the first two would
// report a common value and overwrite the third on OK.
TEST(PohledKameryForm, JenTretiSeLisiBezSpolecneHodnoty) {
    {
        tPohledyVPlanu<tPohledPerspektiva> plan(3);
        // Inverting the first view's setting makes the views differ whatever the default is.
        plan.pohledy[2]->DataPohledu->VyskaDleTerenu = !plan.pohledy[0]->DataPohledu->VyskaDleTerenu;
        const bool vychozi = plan.pohledy[0]->DataPohledu->VyskaDleTerenu;
        TPohledPerspektivaForm f;
        OtevriKameru(f, plan);
        EXPECT_EQ(f.Frame->eVyskaDleTerenu->checkState(), Qt::PartiallyChecked);
        // The fog switch is equal in the three views, so its plain state shows that a difference
        // in one field does not mark the others as undecided.
        EXPECT_EQ(f.Frame->eMlhaZapnuta->checkState(), Qt::Unchecked);
        // Nothing is edited before OK, so a partly checked box has to mean "leave each view as it
        // is" and must not be stored as on or off.
        Uzivatel::Klikni(f.OK);
        ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
        EXPECT_EQ(plan.pohledy[0]->DataPohledu->VyskaDleTerenu, vychozi);
        EXPECT_EQ(plan.pohledy[1]->DataPohledu->VyskaDleTerenu, vychozi);
        EXPECT_EQ(plan.pohledy[2]->DataPohledu->VyskaDleTerenu, !vychozi);
    }
    {
        tPohledyVPlanu<tPohledAxonometrie> plan(3);
        // The same rule for a number: 3, 3 and 7.5 have no common value and the field stays empty.
        plan.pohledy[2]->DataPohledu->RezDelka = 7.5;
        TPohledAxonometrieForm f;
        OtevriKameru(f, plan);
        EXPECT_TRUE(f.Frame->eRezDelka->text().isEmpty());
        EXPECT_EQ(f.Frame->eRezX1->text(), QStringLiteral("-10"));
        // The empty field must pass OK as undecided, not be refused as a wrong number or stored as
        // zero.
        Uzivatel::Klikni(f.OK);
        ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
        EXPECT_DOUBLE_EQ(plan.pohledy[0]->DataPohledu->RezDelka, 3);
        EXPECT_DOUBLE_EQ(plan.pohledy[1]->DataPohledu->RezDelka, 3);
        EXPECT_DOUBLE_EQ(plan.pohledy[2]->DataPohledu->RezDelka, 7.5);
    }
}

TEST(PohledKameryForm, JmenoADelkaSipky) {
    tPohledyVPlanu<tPohledAxonometrie> plan(2);
    TPohledAxonometrieForm f;
    OtevriKameru(f, plan);
    // Both views carry the default name; a blank name keeps it, a padded one is trimmed.
    EXPECT_EQ(f.eJmeno->text(), QStringLiteral("Pohled v axonometrii"));
    // With elements selected the name is editable and takes the focus first; the window mode test
    // below expects the focus elsewhere because the name is disabled there.
    EXPECT_TRUE(f.eJmeno->hasFocus());
    NapisKamera(f.eJmeno, QStringLiteral("   "));
    // Typed together with the blank name to show that the blank one does not block OK or the other
    // values: the names stay and 4.5 reaches both views.
    NapisKamera(f.eDelkaSipky, QStringLiteral("4.5"));
    Uzivatel::Klikni(f.OK);
    for (auto *p : plan.pohledy) {
        EXPECT_EQ(p->Jmeno, QStringLiteral("Pohled v axonometrii"));
        EXPECT_DOUBLE_EQ(p->DelkaSipky, 4.5);
    }
    TPohledAxonometrieForm g;
    OtevriKameru(g, plan);
    // The spaces at both ends are dropped and the single ones between the words stay.
    NapisKamera(g.eJmeno, QStringLiteral("  Pohled od jihu "));
    Uzivatel::Klikni(g.OK);
    for (auto *p : plan.pohledy) EXPECT_EQ(p->Jmeno, QStringLiteral("Pohled od jihu"));
}

// OK has to check the fields before it writes the first value. If it wrote while reading, a wrong
// number would leave the view half changed although the dialog stays open.
TEST(PohledKameryForm, SpatneCisloNicNezapise) {
    // Field names with the whole expected message. The message for rotation also names its range,
    // while the other two stop after saying that the number is wrong.
    const std::pair<const char *, const char *> pripady[] = {
        {"eStredX", "Souřadnice X: hodnota „1,2,x“ (desetinné číslo) je chybně zadána."},
        {"eOtoceni", "Otočení: hodnota „1,2,x“ (desetinné číslo) je chybně zadána. Zadejte číslo od 0 do 360°."},
        {"eFotografieZornyUhel", "Zorný úhel fotografie: hodnota „1,2,x“ (desetinné číslo) je chybně zadána."},
    };
    for (const auto &[pole, zprava] : pripady) {
        SCOPED_TRACE(pole);
        // Collects the texts of messages, so it must exist before the click on OK that brings one
        // up.
        tZaznamDialogu zaznam;
        tPohledyVPlanu<tPohledPerspektiva> plan(1);
        TPohledPerspektivaForm f;
        OtevriKameru(f, plan);
        // A good value typed before the wrong one is not written either.
        NapisKamera(f.Frame->eVyska, QStringLiteral("4"));
        NapisKamera(f.Frame->eZornyUhel, QStringLiteral("70"));
        NapisKamera(f.findChild<QLineEdit *>(QString::fromLatin1(pole)), QStringLiteral("1,2,x"));
        Uzivatel::Klikni(f.OK);
        EXPECT_TRUE(f.isVisible());
        EXPECT_NE(f.result(), ModalniVysledek::mrOk);
        // A fatal check, because back() on an empty vector in the next line is undefined.
        ASSERT_FALSE(zaznam.zaznamy.empty());
        EXPECT_EQ(zaznam.zaznamy.back().text.toStdString(), zprava);
        // 1.8 and 60 are the values of a new view. The typed 4 and 70 are valid, yet they must not
        // be stored together with a refused field.
        EXPECT_DOUBLE_EQ(plan.pohledy[0]->DataPohledu->StredZ, 1.8);
        EXPECT_DOUBLE_EQ(plan.pohledy[0]->DataPohledu->fZornyUhel, 60);
    }
}

TEST(PohledKameryForm, AxonometrieNovyNadhledDrziStredVZahrade) {
    // A view centred on the garden point (5, 7): after a new elevation the element stays on
    // that point and the stored centre puts it in the picture's middle again.
    tPohledyVPlanu<tPohledAxonometrie> plan(1);
    tPohledAxonometrie &p = *plan.pohledy[0];
    // A rotation other than zero makes the centre depend on both coordinates of the point, so an
    // error in one axis cannot hide.
    p.DataPohledu->Otoceni = 30;
    p.SetX(5);
    p.SetY(7);
    // Rotation and position are set first and reported after, because the dialog opens on the
    // state that this call leaves behind.
    p.Changed(chNovy, 0, 0);
    TPohledAxonometrieForm f;
    OtevriKameru(f, plan);
    NapisKamera(f.Frame->eNadhled, QStringLiteral("60"));
    Uzivatel::Klikni(f.OK);
    ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
    EXPECT_DOUBLE_EQ(p.DataPohledu->fNadhled, 60);
    EXPECT_NEAR(p.GetX(), 5, 1e-9);
    EXPECT_NEAR(p.GetY(), 7, 1e-9);
    EXPECT_EQ(p.u1, 0);
    // The expected centre is worked out from a copy of the stored data, which already has the
    // elevation 60 and rotation 30, by centring that copy on (5, 7). If the dialog centred the
    // view correctly, this changes nothing beyond rounding.
    tParAxonometrie0Obj ocekavany;
    ocekavany.Assign(p.DataPohledu.get());
    Scena3D::StredAxonNaBod(ocekavany, 5, 7);
    EXPECT_NEAR(p.DataPohledu->StredX, ocekavany.StredX, 1e-9);
    EXPECT_NEAR(p.DataPohledu->StredY, ocekavany.StredY, 1e-9);
}

// A camera turned by an angle its rotation (kept in thousandths of a degree) only rounds, as
// one a user turns by its arrow or that looks at a point: OK on its dialog left alone keeps
// its place and angle with every digit.
TEST(PohledKameryForm, OkBezZmenyNechaOtoceniVsechnyCislice) {
    // Generic in the plan and the dialog, so both kinds of view go through the same steps. A
    // failed ASSERT inside leaves the lambda, not the test, and the second kind is still checked.
    const auto zkus = [](auto &plan, auto &f) {
        auto &p = *plan.pohledy[0];
        p.SetX(3.1);
        p.SetY(-2.7);
        // atan2 gives about -69.775° here and the full turn brings it to about 290.225°. The exact
        // angle has more digits than thousandths of a degree can hold, so a write back from the
        // rounded rotation would change it.
        p.Uhel = std::atan2(-19.0, 7.0) + 2 * M_PI;
        p.Changed(chRotace, 0, 0);
        // The state is saved after Changed and before the dialog is filled, so a change made by
        // opening the dialog counts as well as one made by OK.
        TMemoryStream pred;
        p.Put(pred);
        OtevriKameru(f, plan);
        Uzivatel::Klikni(f.OK);
        ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
        TMemoryStream po;
        p.Put(po);
        // Compares the bytes that the element saves, which covers every value that Put writes and
        // not just position and angle.
        EXPECT_EQ(pred.Data(), po.Data()) << "turned by " << p.Uhel;
    };
    {
        SCOPED_TRACE("perspective");
        tPohledyVPlanu<tPohledPerspektiva> plan(1);
        TPohledPerspektivaForm f;
        zkus(plan, f);
    }
    {
        SCOPED_TRACE("axonometry");
        tPohledyVPlanu<tPohledAxonometrie> plan(1);
        TPohledAxonometrieForm f;
        zkus(plan, f);
    }
}

// In window mode the dialog edits a bare data object with no element behind it, so the name and
// arrow length have nowhere to go and are disabled. The section is shown as off whatever the data
// says, and OK stores it so.
TEST(PohledKameryForm, OknoNikdyNezapneRez) {
    tParAxonometrie0Obj par;
    // Set on before opening, so that the unchecked box and the stored false are the work of the
    // dialog and not a default.
    par.RezZapnout = true;
    par.SetMeritko(250);
    TPohledAxonometrieForm f;
    f.Nastav2(&par);
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    EXPECT_FALSE(f.eJmeno->isEnabled());
    EXPECT_FALSE(f.eDelkaSipky->isEnabled());
    EXPECT_EQ(f.eJmeno->text(), QStringLiteral("Pohled v axonometrii"));
    EXPECT_EQ(f.Frame->eRezZapnout->checkState(), Qt::Unchecked);
    for (QWidget *w : std::initializer_list<QWidget *>{f.Frame->eRezZapnout, f.Frame->eRezX1, f.Frame->eRezY1,
                                                       f.Frame->eRezX2, f.Frame->eRezY2, f.Frame->eRezDelka})
        EXPECT_FALSE(w->isEnabled());
    // The name field is disabled here, so the focus starts on the first coordinate.
    EXPECT_TRUE(f.Frame->eStredX->hasFocus());
    EXPECT_EQ(f.Frame->eMeritko->text(), QStringLiteral("250"));
    NapisKamera(f.Frame->eNadhled, QStringLiteral("45"));
    Uzivatel::Klikni(f.OK);
    ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
    EXPECT_FALSE(par.RezZapnout);
    EXPECT_DOUBLE_EQ(par.fNadhled, 45);
    // The scale was not edited, so it keeps its value although the dialog wrote the new elevation
    // beside it.
    EXPECT_DOUBLE_EQ(par.fMeritko, 250);

    tParPerspektiva0Obj per;
    TPohledPerspektivaForm g;
    // The perspective dialog also takes a project in this mode; none is given here, and it still
    // has to open and store.
    g.Nastav2(&per, nullptr);
    EXPECT_FALSE(g.eJmeno->isEnabled());
    EXPECT_EQ(g.eJmeno->text(), QStringLiteral("Pohled v perspektivě"));
    g.show();
    NapisKamera(g.Frame->eZornyUhel, QStringLiteral("200"));
    Uzivatel::Klikni(g.OK);
    // The limits hold in window mode too: the typed 200 is stored as 120.
    EXPECT_DOUBLE_EQ(per.fZornyUhel, 120);
}

namespace {
// The photo chosen as the user does: "Vybrat fotografii" clicked, the file picked in the open
// dialog and Enter pressed. Gives the dialog's title and filters.
struct tVyberFotografie {
    QString titulek;
    QStringList filtry;
};
// The click does not return until the open dialog closes, so the dialog has to be served from
// inside its own event loop. A timer started before the click does that: one tick picks the file,
// and later ticks press Enter until the dialog is gone. The lambda uses locals by reference, which
// is fine because the timer stops before they end.
tVyberFotografie VyberFotografiiTlacitkem(TfrPerspektivaFrame *frame, const QString &soubor) {
    tVyberFotografie r;
    bool vybrano = false;
    int enter = 0;
    QTimer vyber;
    QObject::connect(&vyber, &QTimer::timeout, [&] {
        auto *d = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        // This is the name of the text field in Qt's own file dialog. A native dialog of the
        // platform has no such child, so the test depends on the native one not being used.
        auto *nazev = d && d->isVisible() ? d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
        // The dialog may not be up yet at this tick; nothing is changed and the next tick tries
        // again.
        if (!nazev) return;
        if (vybrano) {
            // A completion list may take the first Enter; a dialog that never closes fails
            // the test instead of hanging it.
            if (++enter > 20) d->reject();
            else QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : nazev, Qt::Key_Return);
            return;
        }
        vybrano = true;
        // Read before Enter is pressed, since the dialog may close on it.
        r.titulek = d->windowTitle();
        r.filtry = d->nameFilters();
        d->selectFile(soubor);
        QTest::keyClick(nazev, Qt::Key_Return);
    });
    vyber.start(5);
    Uzivatel::Klikni(frame->aVybratFotografii);
    vyber.stop();
    EXPECT_TRUE(vybrano);
    // If 20 further presses do not close the dialog, the next tick raises the count to 21 and
    // rejects it, and this check then reports the failure.
    EXPECT_LE(enter, 20);
    return r;
}

} // namespace

TEST(PohledKameryForm, FotografieZExif) {
    // These numbers agree with 2·atan(36 / (2·f·zoom)) for a 36 mm wide frame. For 28 mm that is
    // 2·atan(0.643), about 65.47°; zoom 2 acts like 56 mm and gives about 35.64°. A zoom of 0
    // counts as none.
    EXPECT_NEAR(PohledKameryForm::ZornyUhelFotografie(28, 0), 65.47, 0.005);
    EXPECT_NEAR(PohledKameryForm::ZornyUhelFotografie(28, 2), 35.64, 0.005);
    // A photo without a focal length has no angle to compute, and the result is 0 rather than a
    // division by zero.
    EXPECT_EQ(PohledKameryForm::ZornyUhelFotografie(0, 1), 0);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct tPripad {
        const char *popis;
        double zoom;  // 0: none stored
        const char *uhel;
        const char *radekZoomu;
    };
    const tPripad pripady[] = {{"no digital zoom", 0, "65.47", "Digitální zoom nebyl použit"},
                               {"digital zoom 2", 2, "35.64", "Digitální zoom: 2 x"}};
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.popis);
        tExifBajty exif(false);
        // Tags 271 and 272 are the camera's maker and model, 0x9000 the EXIF version and 0xA405
        // the focal length for 35 mm film. Their values come back in the summary checked below.
        exif.Ascii(0, 271, "Fotoaparat");
        exif.Ascii(0, 272, "Model X");
        exif.Undefined(1, 0x9000, "0230");
        exif.Short(1, 0xA405, 28);
        // The zoom is stored as a fraction, so 2 becomes 20/10. In the case without zoom the tag
        // is left out altogether and not written as zero.
        if (c.zoom > 0) exif.Racionalni(1, 0xA404, {{uint32_t(c.zoom * 10), 10}});
        const QString soubor = UlozSoubor(dir, QStringLiteral("foto.jpg"), JpegSExif(exif.App1()));
        tZaznamDialogu zaznam;
        tPohledyVPlanu<tPohledPerspektiva> plan(1);
        TPohledPerspektivaForm f;
        OtevriKameru(f, plan);
        // Kept from before the photo is chosen, to show later that the position did not move.
        const QString x = f.Frame->eStredX->text();
        const tVyberFotografie vyber = VyberFotografiiTlacitkem(f.Frame, soubor);
        EXPECT_EQ(vyber.titulek, QStringLiteral("Připojení fotografie"));
        ASSERT_FALSE(vyber.filtry.isEmpty());
        EXPECT_TRUE(vyber.filtry[0].startsWith(QStringLiteral("Snímky ve formátu JPG ("))) << vyber.filtry[0].toStdString();
        EXPECT_EQ(f.Frame->eFotografieZornyUhel->text(), QString::fromLatin1(c.uhel));
        EXPECT_EQ(f.Frame->eFotografieZapnuta->checkState(), Qt::Checked);
        EXPECT_EQ(f.Frame->eFotografieSoubor->text(), soubor);
        // No GPS position in the project: the position stays.
        EXPECT_EQ(f.Frame->eStredX->text(), x);
        // Just the EXIF summary; a second message would mean that the position was set too.
        ASSERT_EQ(zaznam.zaznamy.size(), 1u);
        const QString zprava = zaznam.zaznamy[0].text;
        EXPECT_TRUE(zprava.startsWith(QStringLiteral("EXIF informace (v. 0230):\r\n\r\nVýrobce: Fotoaparat\r\nModel: Model X")));
        EXPECT_TRUE(zprava.contains(QStringLiteral("Ohnisková vzdálenost pro 35 mm film: 28 mm\r\n")));
        // The expected line has Czech letters and is decoded as UTF-8; the angle's text is plain
        // ASCII, so Latin-1 does for it.
        EXPECT_TRUE(zprava.contains(QString::fromUtf8(c.radekZoomu)));
        EXPECT_TRUE(zprava.contains(QStringLiteral("Vypočítaný zorný úhel: ")));
        Uzivatel::Klikni(f.OK);
        EXPECT_EQ(plan.pohledy[0]->DataPohledu->Fotografie->Soubor, soubor);
        EXPECT_TRUE(plan.pohledy[0]->DataPohledu->Fotografie->Zapnuta);
        // The angle set by the photo is stored as the field shows it, with two decimals, which is
        // why the text itself is the expected value.
        EXPECT_NEAR(plan.pohledy[0]->DataPohledu->Fotografie->ZornyUhel, QString::fromLatin1(c.uhel).toDouble(), 1e-9);
    }
}

TEST(PohledKameryForm, FotografieSGpsASmerem) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The photo stands 0.01' (about 18.5 m) north and 0.02' east of the plot's position,
    // looking to 120°.
    tExifBajty exif(true);
    exif.Undefined(1, 0x9000, "0231");
    exif.Short(1, 0xA405, 50);
    exif.Ascii(2, 1, "N");
    // Latitude is three fractions for degrees, minutes and seconds: 50/1, 1/100 and 0/1 give 50°
    // 0.01' 0". The longitude below is built the same way as 15° 0.02' 0".
    exif.Racionalni(2, 2, {{50, 1}, {1, 100}, {0, 1}});
    exif.Ascii(2, 3, "E");
    exif.Racionalni(2, 4, {{15, 1}, {2, 100}, {0, 1}});
    exif.Ascii(2, 16, "T");
    exif.Racionalni(2, 17, {{120, 1}});
    const QString soubor = UlozSoubor(dir, QStringLiteral("gps.jpg"), JpegSExif(exif.App1()));
    tZaznamDialogu zaznam;
    tPohledyVPlanu<tPohledPerspektiva> plan(1);
    // The plot's position must be in the project before the photo is attached, because the view is
    // placed by the difference between the two.
    plan.projekt.Vykres.GpsPoziceSirka = 50;
    plan.projekt.Vykres.GpsPoziceDelka = 15;
    TPohledPerspektivaForm f;
    OtevriKameru(f, plan);
    // Attaches the file directly, without the open dialog that the previous test went through.
    f.Frame->PripojFotografii(soubor);
    // The EXIF summary comes first and the notice about the new position second.
    ASSERT_EQ(zaznam.zaznamy.size(), 2u);
    EXPECT_EQ(zaznam.zaznamy[1].text,
              QStringLiteral("Pozice pohledu byla nastavena podle GPS souřadnic uložených v připojené fotografii."));
    // A metre of latitude is about 1/111 200 of a degree; of longitude cos 50° of that.
    const double sever = 0.01 / 60 * 111200, vychod = 0.02 / 60 * 111200 * std::cos(50 * M_PI / 180);
    // The expected offsets are about 23.8 m east and 18.5 m north. One per cent is allowed, since
    // 111 200 m is a rounded length of a degree and the field shows rounded numbers.
    EXPECT_NEAR(UNI::DesetinneCisloZTextu(f.Frame->eStredX->text()), vychod, vychod * 0.01);
    EXPECT_NEAR(UNI::DesetinneCisloZTextu(f.Frame->eStredY->text()), sever, sever * 0.01);
    EXPECT_EQ(f.Frame->eOtoceni->text(), QStringLiteral("120"));
    Uzivatel::Klikni(f.OK);
    // The photo's direction goes into the rotation unchanged, with no offset or change of sense.
    EXPECT_DOUBLE_EQ(plan.pohledy[0]->DataPohledu->Otoceni, 120);
    EXPECT_NEAR(plan.pohledy[0]->DataPohledu->StredX, vychod, vychod * 0.01);
    // The element follows its view data.
    EXPECT_NEAR(plan.pohledy[0]->GetY(), sever, sever * 0.01);
}

// The same summary from photos whose tags exiftool wrote, as a camera's software would lay
// them out, beside the hand-built blocks above.
TEST(PohledKameryForm, FotografieOznacenaExiftoolem) {
    // Searches the PATH and returns an empty string when the tool is not there.
    const QString exiftool = QStandardPaths::findExecutable(QStringLiteral("exiftool"));
    if (exiftool.isEmpty()) {
        // A skipped test is easy to overlook in an automatic run, so there the absent tool counts
        // as a failure; elsewhere the test is skipped.
        if (qEnvironmentVariableIsSet("CI")) FAIL() << "exiftool missing: scripts/install-deps.sh installs it";
        GTEST_SKIP() << "exiftool is not installed here (Debian package libimage-exiftool-perl)";
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct {
        const char *popis;
        QStringList znacky;
        const char *uhel;
        // Says whether the case's tags hold a position, which decides the number of messages and
        // whether the view has to move or stay.
        bool gps;
    } pripady[] = {
        {"35 mm focal length 28", {QStringLiteral("-FocalLengthIn35mmFormat=28")}, "65.47", false},
        {"digital zoom 2, a GPS position and a direction",
         {QStringLiteral("-FocalLengthIn35mmFormat=28"), QStringLiteral("-DigitalZoomRatio=2"),
          QStringLiteral("-GPSLatitudeRef=N"), QStringLiteral("-GPSLatitude=50 0 0.6"),
          QStringLiteral("-GPSLongitudeRef=E"), QStringLiteral("-GPSLongitude=15 0 1.2"),
          QStringLiteral("-GPSImgDirectionRef=T"), QStringLiteral("-GPSImgDirection=120")},
         "35.64", true},
    };
    // Every photo tagged by one run of the tool: it takes a second to start.
    QStringList argumenty;
    QStringList soubory;
    for (const auto &c : pripady) {
        // The number comes from the list's size before the new path is added, so the files are
        // tag0.jpg and tag1.jpg. The paths stand in the order of the cases, which the lookup by
        // index below needs.
        soubory << UlozSoubor(dir, QStringLiteral("tag%1.jpg").arg(soubory.size()), JpegSExif({}));
        // The -execute argument ends the work on one photo and lets the same process go on with
        // the next. The options before it do not carry over, so each photo repeats
        // -overwrite_original, which also keeps the tool from leaving backup copies.
        argumenty << QStringLiteral("-overwrite_original") << c.znacky << soubory.back() << QStringLiteral("-execute");
    }
    QProcess proces;
    proces.start(exiftool, argumenty);
    // Waits without a time limit; a process that could not be started gives false here.
    ASSERT_TRUE(proces.waitForFinished(-1));
    ASSERT_EQ(proces.exitCode(), 0) << proces.readAllStandardError().toStdString();
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.popis);
        // The index comes from the address of the case inside the array, so the loop variable has
        // to stay a reference; a copy would give a meaningless difference.
        const QString soubor = soubory[int(&c - pripady)];
        tZaznamDialogu zaznam;
        tPohledyVPlanu<tPohledPerspektiva> plan(1);
        plan.projekt.Vykres.GpsPoziceSirka = 50;
        plan.projekt.Vykres.GpsPoziceDelka = 15;
        TPohledPerspektivaForm f;
        OtevriKameru(f, plan);
        const QString x = f.Frame->eStredX->text(), y = f.Frame->eStredY->text();
        f.Frame->PripojFotografii(soubor);
        EXPECT_EQ(f.Frame->eFotografieZornyUhel->text(), QString::fromLatin1(c.uhel));
        EXPECT_EQ(f.Frame->eFotografieZapnuta->checkState(), Qt::Checked);
        // The project has a position in both cases, so the single message of the first one shows
        // that a photo without GPS does not move the view.
        ASSERT_EQ(zaznam.zaznamy.size(), c.gps ? 2u : 1u);
        EXPECT_TRUE(zaznam.zaznamy[0].text.startsWith(QStringLiteral("EXIF informace (v. 0")));
        EXPECT_TRUE(zaznam.zaznamy[0].text.contains(QStringLiteral("Ohnisková vzdálenost pro 35 mm film: 28 mm\r\n")));
        if (c.gps) {
            EXPECT_EQ(zaznam.zaznamy[1].text,
                      QStringLiteral("Pozice pohledu byla nastavena podle GPS souřadnic uložených v připojené fotografii."));
            // 0.6" north and 1.2" east of the plot's position.
            const double sever = 0.6 / 3600 * 111200, vychod = 1.2 / 3600 * 111200 * std::cos(50 * M_PI / 180);
            EXPECT_NEAR(UNI::DesetinneCisloZTextu(f.Frame->eStredX->text()), vychod, vychod * 0.01);
            EXPECT_NEAR(UNI::DesetinneCisloZTextu(f.Frame->eStredY->text()), sever, sever * 0.01);
            EXPECT_EQ(f.Frame->eOtoceni->text(), QStringLiteral("120"));
        } else {
            EXPECT_EQ(f.Frame->eStredX->text(), x);
            EXPECT_EQ(f.Frame->eStredY->text(), y);
        }
    }
}

// Three ways to have no EXIF end alike: a JPEG without the block, a file that is no picture and a
// path where no file exists. Each gives the same single message and leaves the angle, the X
// coordinate and the photo switch as they were.
TEST(PohledKameryForm, FotografieBezExifNicNezmeni) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString bezExif = UlozSoubor(dir, QStringLiteral("bez.jpg"), JpegSExif({}));
    const QString neniJpeg = UlozSoubor(dir, QStringLiteral("text.jpg"), QByteArray("neni to obrazek"));
    // filePath just puts the name together, so the last file does not exist when it is attached.
    for (const QString &soubor : {bezExif, neniJpeg, dir.filePath(QStringLiteral("chybi.jpg"))}) {
        SCOPED_TRACE(soubor.toStdString());
        tZaznamDialogu zaznam;
        tPohledyVPlanu<tPohledPerspektiva> plan(1);
        // With a position in the project, a wrongly read photo position would show as a moved
        // view.
        plan.projekt.Vykres.GpsPoziceSirka = 50;
        plan.projekt.Vykres.GpsPoziceDelka = 15;
        TPohledPerspektivaForm f;
        OtevriKameru(f, plan);
        const QString uhel = f.Frame->eFotografieZornyUhel->text(), x = f.Frame->eStredX->text();
        const Qt::CheckState zapnuta = f.Frame->eFotografieZapnuta->checkState();
        f.Frame->PripojFotografii(soubor);
        ASSERT_EQ(zaznam.zaznamy.size(), 1u);
        EXPECT_EQ(zaznam.zaznamy[0].text,
                  QStringLiteral("Soubor neobsahuje dodatečné informace ve formátu EXIF. Prosím vyplňte zorný úhel ručně."));
        EXPECT_EQ(f.Frame->eFotografieZornyUhel->text(), uhel);
        EXPECT_EQ(f.Frame->eStredX->text(), x);
        EXPECT_EQ(f.Frame->eFotografieZapnuta->checkState(), zapnuta);
    }
}

namespace {
// A layout's 3D view items beside the plan's camera views.
struct tPohledyVRozvrzeni {
    // Comes first, so it is destroyed last, after the selection and the layout items that were
    // built from its address.
    tProjekt projekt;
    // Both pointers stay null when the struct is made without camera views.
    tPohledPerspektiva *persp = nullptr;
    tPohledAxonometrie *axon = nullptr;
    // The layout items belong to this struct and are not added to the project's list, unlike the
    // camera views.
    std::vector<std::unique_ptr<tPohledVTisku>> polozky;
    tVyber v;
    tPohledyVRozvrzeni(int pocet, bool sPohledy) : v(&projekt) {
        if (sPohledy) {
            persp = new tPohledPerspektiva(&projekt);
            persp->Jmeno = QStringLiteral("Od terasy");
            axon = new tPohledAxonometrie(&projekt);
            axon->Jmeno = QStringLiteral("Celek");
            // The two classes differ, so both are cast to their common base to share the steps.
            // The perspective goes in first, and the tests rely on it being the first line of the
            // dialog's list.
            for (tObjektHT *e : {static_cast<tObjektHT *>(persp), static_cast<tObjektHT *>(axon)}) {
                e->SetIdPrvku(projekt.VsechnyPrvky.DejVolneIdPrvku());
                projekt.VsechnyPrvky.Add(e, false);
            }
        }
        for (int i = 0; i < pocet; ++i) {
            polozky.push_back(std::make_unique<tPohledVTisku>(&projekt));
            v.Add(polozky.back().get(), false);
        }
    }
    // Empties the selection while the items it points to still exist.
    ~tPohledyVRozvrzeni() { v.Clear(); }
};
} // namespace

TEST(PohledVTiskuForm, SeznamPohleduAVarovani) {
    tZaznamDialogu zaznam;
    {
        // Without camera views the list is empty and a new item cannot be confirmed.
        tPohledyVRozvrzeni r(1, false);
        TPohledVTiskuForm f;
        // The last argument opens the dialog for a new item, for which OK insists on a chosen
        // view.
        f.Nastav(&r.v, nullptr, true);
        f.show();
        EXPECT_EQ(f.ePohled->count(), 0);
        Uzivatel::Klikni(f.OK);
        EXPECT_TRUE(f.isVisible());
        ASSERT_EQ(zaznam.zaznamy.size(), 1u);
        EXPECT_EQ(zaznam.zaznamy[0].text, QStringLiteral("Musíte vybrat pohled.\r\n\r\rJestliže je seznam prázdný, "
                                                         "přepněte do půdorysu nebo 3D a pohled(y) nejprve vytvořte."));
    }
    tPohledyVRozvrzeni r(1, true);
    TPohledVTiskuForm f;
    f.Nastav(&r.v, nullptr, true);
    f.show();
    ASSERT_EQ(f.ePohled->count(), 2);
    EXPECT_EQ(f.ePohled->itemText(0), QStringLiteral("Persp. - Od terasy"));
    EXPECT_EQ(f.ePohled->itemText(1), QStringLiteral("Axon. - Celek"));
    // With two views to choose from, a new item does not start on either of them; the test further
    // down covers a single view.
    EXPECT_EQ(f.ePohled->currentIndex(), -1);
    // The twelve months follow the line for the project's setting, so the index of a line is also
    // the number of its month.
    EXPECT_EQ(f.eMesic->count(), 13);
    EXPECT_EQ(f.eMesic->itemText(0), QStringLiteral("- podle nastavení projektu -"));
    // The lines are picked with the arrow keys, as from the keyboard.
    f.ePohled->setFocus();
    for (int i = 0; i < 2; ++i) QTest::keyClick(f.ePohled, Qt::Key_Down);
    EXPECT_EQ(f.ePohled->currentIndex(), 1);
    Uzivatel::Klikni(f.findChild<QPushButton *>(QStringLiteral("aVelikost180x120")));
    EXPECT_EQ(f.eSirka->text(), QStringLiteral("180"));
    EXPECT_EQ(f.eVyska->text(), QStringLiteral("120"));
    // A negative position is valid, so an item may start outside the edge of the layout's origin.
    NapisKamera(f.eX, QStringLiteral("-20"));
    // The two ways of keeping the scale behave as one choice: a second click on the chosen
    // one keeps it, a click on the other moves the choice.
    Uzivatel::Klikni(f.eDodrzetMeritkoAxon1);
    Uzivatel::Klikni(f.eDodrzetMeritkoAxon1);
    EXPECT_TRUE(f.eDodrzetMeritkoAxon1->isChecked());
    Uzivatel::Klikni(f.eDodrzetMeritkoAxon0);
    EXPECT_TRUE(f.eDodrzetMeritkoAxon0->isChecked());
    EXPECT_FALSE(f.eDodrzetMeritkoAxon1->isChecked());
    // Goes back to the second choice, so the value checked after OK is not the one left by the
    // previous click.
    Uzivatel::Klikni(f.eDodrzetMeritkoAxon1);
    f.eMesic->setFocus();
    // The presses are counted from the line the dialog opened with, so the loop ends on July
    // whatever that line was.
    for (int i = f.eMesic->currentIndex(); i < 7; ++i) QTest::keyClick(f.eMesic, Qt::Key_Down);
    EXPECT_EQ(f.eMesic->currentIndex(), 7);
    Uzivatel::Klikni(f.OK);
    ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
    const tPohledVTisku &p = *r.polozky[0];
    // The item keeps the view's id, and its pointer has to lead to the same view.
    EXPECT_EQ(p.CisloPohledu, r.axon->IdPrvku());
    EXPECT_EQ(p.Pohled, r.axon);
    EXPECT_DOUBLE_EQ(p.Sirka, 180);
    EXPECT_DOUBLE_EQ(p.Vyska, 120);
    EXPECT_DOUBLE_EQ(p.GetX(), -20);
    EXPECT_TRUE(p.DodrzetMeritkoAxon);
    EXPECT_EQ(p.VlastniMesic, 7);
}

// A new 3D view item where the project has a single saved view shows that view: OK (Enter on
// the focused field) adds it without asking to choose.
TEST(PohledVTiskuForm, JedinyPohledJeVybranyANovaPolozkaHoUkaze) {
    tZaznamDialogu zaznam;
    tPohledyVRozvrzeni r(1, true);
    // Taken off the project's list before it is deleted, so the project does not keep a pointer to
    // it. From here on r.persp must not be used.
    r.projekt.VsechnyPrvky.Remove(r.persp);
    delete r.persp;
    TPohledVTiskuForm f;
    f.Nastav(&r.v, nullptr, true);
    f.show();
    // Waits until the window is active, because a dialog that is not active has no reliable focus
    // to send the key to.
    ASSERT_TRUE(Cekani::Aktivni(&f));
    ASSERT_EQ(f.ePohled->count(), 1);
    EXPECT_EQ(f.ePohled->currentIndex(), 0);
    QTest::keyClick(f.focusWidget() ? f.focusWidget() : &f, Qt::Key_Return);
    // An empty list means that OK went through without the request to choose a view.
    EXPECT_EQ(zaznam.Texty(), QStringList{});
    ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
    EXPECT_EQ(r.polozky[0]->CisloPohledu, r.axon->IdPrvku());
}

// Two items share the view and the height but differ in frame, scale, width and month, so each
// kind of control has to show its own undecided state: an empty text, a partly checked box, two
// unchecked buttons or no line.
TEST(PohledVTiskuForm, SpolecneHodnotyANahled) {
    tPohledyVRozvrzeni r(2, true);
    r.polozky[0]->CisloPohledu = r.persp->IdPrvku();
    r.polozky[1]->CisloPohledu = r.persp->IdPrvku();
    r.polozky[1]->Ramecek = false;
    r.polozky[1]->DodrzetMeritkoAxon = true;
    r.polozky[1]->Sirka = 90;
    r.polozky[1]->VlastniMesic = 3;
    // Gives the items a picture, so that the check for an empty one after OK means something.
    for (auto &p : r.polozky) p->Nahled = QImage(8, 8, QImage::Format_RGB32);
    TPohledVTiskuForm f;
    f.Nastav(&r.v, nullptr, false);
    f.show();
    EXPECT_EQ(f.ePohled->currentIndex(), 0);
    EXPECT_TRUE(f.eSirka->text().isEmpty());
    // The height is equal in both items and shows as usual next to the empty width.
    EXPECT_EQ(f.eVyska->text(), QStringLiteral("100"));
    EXPECT_EQ(f.eRamecek->checkState(), Qt::PartiallyChecked);
    EXPECT_FALSE(f.eDodrzetMeritkoAxon0->isChecked());
    EXPECT_FALSE(f.eDodrzetMeritkoAxon1->isChecked());
    EXPECT_EQ(f.eMesic->currentIndex(), -1);
    // OK with nothing touched but the same view chosen again: each item keeps its own values
    // and every cached preview goes.
    f.ePohled->setCurrentIndex(0);
    Uzivatel::Klikni(f.OK);
    ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
    EXPECT_TRUE(r.polozky[0]->Ramecek);
    EXPECT_FALSE(r.polozky[1]->Ramecek);
    EXPECT_DOUBLE_EQ(r.polozky[0]->Sirka, 150);
    EXPECT_DOUBLE_EQ(r.polozky[1]->Sirka, 90);
    EXPECT_FALSE(r.polozky[0]->DodrzetMeritkoAxon);
    EXPECT_TRUE(r.polozky[1]->DodrzetMeritkoAxon);
    EXPECT_EQ(r.polozky[0]->VlastniMesic, 0);
    EXPECT_EQ(r.polozky[1]->VlastniMesic, 3);
    for (auto &p : r.polozky) {
        EXPECT_TRUE(p->Nahled.isNull());
        EXPECT_EQ(p->Pohled, r.persp);
    }

    // A view that no longer exists shows no line; OK keeps the stored id.
    r.polozky[0]->CisloPohledu = 999;
    // A second selection with just the first item, so the dialog shows that item's values without
    // merging.
    tVyber jeden(&r.projekt);
    jeden.Add(r.polozky[0].get(), false);
    TPohledVTiskuForm g;
    g.Nastav(&jeden, nullptr, false);
    g.show();
    EXPECT_EQ(g.ePohled->currentIndex(), -1);
    NapisKamera(g.eSirka, QStringLiteral("abc"));
    // Created here so that it holds just the messages of this dialog's OK.
    tZaznamDialogu zaznam;
    Uzivatel::Klikni(g.OK);
    EXPECT_NE(g.result(), ModalniVysledek::mrOk);
    EXPECT_EQ(zaznam.zaznamy.back().text, QStringLiteral("Šířka snímku: hodnota „abc“ (desetinné číslo) je chybně zadána. Zadejte číslo od 0 do 100000 mm."));
    // The dialog stayed open after the refused text, so the same one is corrected and confirmed.
    NapisKamera(g.eSirka, QStringLiteral("60"));
    Uzivatel::Klikni(g.OK);
    // An existing item may be confirmed with no line chosen, unlike a new one, and the unresolved
    // id 999 is not replaced by the empty choice.
    EXPECT_EQ(r.polozky[0]->CisloPohledu, 999);
    EXPECT_DOUBLE_EQ(r.polozky[0]->Sirka, 60);
    // The selection is emptied before the items and the project behind it go.
    jeden.Clear();
}

// The camera view, layout item and print frame dialogs, in element mode and (the camera views)
// in window mode, each fit 1280 x 800 with their title bar and read whole as they open.
TEST(PohledKameryForm, DialogySeVejdouNaObrazovku) {
    tZaznamDialogu zaznam;
    // The plans and data objects are declared before the dialogs that use them, so the dialogs are
    // destroyed first.
    tPohledyVPlanu<tPohledPerspektiva> perspektivy(1);
    tPohledyVPlanu<tPohledAxonometrie> axonometrie(1);
    tPohledyVRozvrzeni rozvrzeni(1, true);
    TPohledPerspektivaForm persp;
    persp.Nastav(&perspektivy.v, nullptr, false);
    TPohledAxonometrieForm axon;
    axon.Nastav(&axonometrie.v, nullptr, false);
    tParPerspektiva0Obj parPersp;
    TPohledPerspektivaForm perspOkna;
    // The second argument is the project here, while an earlier test passes null; both are
    // accepted.
    perspOkna.Nastav2(&parPersp, &perspektivy.projekt);
    tParAxonometrie0Obj parAxon;
    TPohledAxonometrieForm axonOkna;
    axonOkna.Nastav2(&parAxon);
    TPohledVTiskuForm polozka;
    polozka.Nastav(&rozvrzeni.v, nullptr, false);
    // This dialog and the two frame dialogs are checked as constructed, without a selection.
    tPrurezTerenemVTiskuForm prurez;
    TRamecForm ramec;
    TRamecNepravidelnyForm nepravidelny;
    // Returns one text for each problem found, so an empty list is a pass. The names beside the
    // dialogs tell the two modes of one class apart in the output.
    const QStringList chyby = KontrolaOken::ChybyOken({
        {&persp, "TPohledPerspektivaForm"},
        {&axon, "TPohledAxonometrieForm"},
        {&perspOkna, "TPohledPerspektivaForm (3D window)"},
        {&axonOkna, "TPohledAxonometrieForm (3D window)"},
        {&polozka, "TPohledVTiskuForm"},
        {&prurez, "tPrurezTerenemVTiskuForm"},
        {&ramec, "TRamecForm"},
        {&nepravidelny, "TRamecNepravidelnyForm"},
    });
    EXPECT_TRUE(chyby.isEmpty()) << chyby.join(QLatin1Char('\n')).toStdString();
}
