// Attaching a DXF drawing to the project, its dialog and detaching it: each one undo step,
// Cancel changes nothing, and a damaged or cut file is attached with the reader's warning.
// The dialog itself (its fields written into the drawing) is tested below on its own.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QLayout>
#include <QDir>
#include <QAbstractButton>
#include <functional>

#include "common/Lokalizace.h"
#include "common/TicheOkno.h"
#include "common/ZaznamDialogu.h"
#include "core/Stream.h"
#include "core/ui/Barva.h"
#include "core/ui/UNIVstup.h"
#include "exchange/dxf/Dxf.h"
#include "exchange/dxf/DxfList.h"
#include "exchange/dxf/DxfTables.h"
#include "exchange/dxf/ui/PodkladDxfForm.h"
#include "project/DialogyProjektu.h"
#include "project/Projekt.h"
#include "project/Undo.h"

namespace {

// Two layers, a line on one and a circle on the other.
const QByteArray kVykres =
    "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1015\n  0\nENDSEC\n"
    "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n  0\nLAYER\n  2\nZdi\n 62\n1\n"
    "  0\nLAYER\n  2\nStromy\n 62\n3\n  0\nENDTAB\n  0\nENDSEC\n"
    "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\nZdi\n 10\n0\n 20\n0\n 11\n1000\n 21\n0\n"
    "  0\nCIRCLE\n  8\nStromy\n 10\n500\n 20\n500\n 40\n100\n  0\nENDSEC\n  0\nEOF\n";

// The dialogs the commands ask for, answered by the test.
class tDialogyPodkladu : public IDialogyProjektu {
public:
    // Puts this object in as the answerer of the project's dialogs and keeps the one it replaced,
    // which the destructor puts back. Objects of this kind must therefore end in the reverse order
    // of their start.
    tDialogyPodkladu() { fPredchozi = DialogyProjektu::Nastav(this); }
    ~tDialogyPodkladu() override { DialogyProjektu::Nastav(fPredchozi); }
    // An empty name, which is what soubor holds until a test sets it, stands for a cancelled file
    // search. The count shows that the question was asked even when nothing came of it.
    QString VyberSouborPodkladuDxf(tProjekt *) override {
        ++vyberSouboru;
        return soubor;
    }
    // Keeps the offered names for the test to compare and answers with a zero-based index; -1
    // stands for a cancelled choice.
    int VyberPodkladDxf(tProjekt *, const QStringList &n) override {
        nazvy = n;
        return vybrany;
    }
    // Records the call before answering, so a cancelled dialog is counted too. The answer function
    // gets the drawing that the project's list holds at the index, so a new drawing has to be in
    // the list by the time its dialog is asked for. With no function set the answer is Cancel.
    tVysledekPodkladuDxf PodkladDxf(tProjekt *p, int index, bool novy) override {
        otevreno.push_back({index, novy});
        auto *seznam = dynamic_cast<tDxfList *>(p->PripojeneDXF.get());
        return dialog ? dialog(*seznam->GetItem(index)) : tVysledekPodkladuDxf::Zrusit;
    }
    QString soubor;
    int vybrany = -1;
    int vyberSouboru = 0;
    QStringList nazvy;
    std::vector<std::pair<int, bool>> otevreno;
    // Changes the drawing as the user would and says how the dialog ended. It stays set for the
    // following commands until a test replaces it.
    std::function<tVysledekPodkladuDxf(tDxf &)> dialog;

private:
    IDialogyProjektu *fPredchozi = nullptr;
};

// The order of the members matters, as they are destroyed from the last to the first: the window
// goes before the project it was given, the project before the dialog answers and the message
// record, and the temporary folder with its files goes last.
class PodkladDxf_ : public ::testing::Test {
public:
    // The project owns the list. The plain pointer is taken before the move, because s is null
    // after it, and it is valid as long as the project keeps this list.
    PodkladDxf_() {
        auto s = std::make_unique<tDxfList>();
        seznam = s.get();
        p.PripojeneDXF = std::move(s);
    }
    // Returns the full path of the written file. The file is closed when f goes out of scope, so
    // the data is complete on disk before the caller uses the path. Writing to a name used before
    // replaces the old content.
    QString Zapis(const char *jmeno, const QByteArray &data) {
        const QString cesta = dir.filePath(QString::fromLatin1(jmeno));
        QFile f(cesta);
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not compile
        // in a function that returns a QString.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
        return cesta;
    }
    // Attaches the file with a dialog that moves the drawing by 5 m and hides "Stromy".
    void Pripoj(const QString &soubor) {
        dialogy.soubor = soubor;
        // Both kinds of setting are changed, a number of the display and the visibility of a
        // layer, so the tests can check that undo, redo and saving carry the two of them.
        dialogy.dialog = [](tDxf &d) {
            d.pZobrazeni->PosunX = 5;
            d.Layers->SetVisibilityByName(QStringLiteral("Stromy"), false);
            return tVysledekPodkladuDxf::Ok;
        };
        p.PripojitPodkladDxf(&okno);
    }
    QTemporaryDir dir;
    tZaznamDialogu zpravy;
    tDialogyPodkladu dialogy;
    tProjekt p;
    tTicheOkno okno{p};
    tDxfList *seznam = nullptr;
};

} // namespace

TEST_F(PodkladDxf_, AttachingIsOneUndoStepAndCancelAttachesNothing) {
    const QString soubor = Zapis("zahrada.dxf", kVykres);
    // The file search cancelled: no dialog, nothing attached.
    p.PripojitPodkladDxf(&okno);
    EXPECT_EQ(dialogy.vyberSouboru, 1);
    EXPECT_TRUE(dialogy.otevreno.empty());
    // The dialog of the new drawing cancelled: nothing attached, no step.
    dialogy.soubor = soubor;
    // No answer function is set yet, so this dialog ends with Cancel although a file was chosen.
    p.PripojitPodkladDxf(&okno);
    ASSERT_EQ(dialogy.otevreno.size(), 1u);
    EXPECT_EQ(dialogy.otevreno[0], std::make_pair(0, true)) << "the new drawing, without Odpojit";
    EXPECT_EQ(seznam->Count(), 0);
    EXPECT_EQ(p.UndoZaznamy.Count(), 0);
    EXPECT_FALSE(p.Zmeneno());

    Pripoj(soubor);
    ASSERT_EQ(seznam->Count(), 1);
    tDxf *d = seznam->GetItem(0);
    EXPECT_EQ(d->pFile->Soubor, soubor);
    EXPECT_TRUE(d->Loaded());
    EXPECT_EQ(d->pZobrazeni->PosunX, 5);
    // The string has one item for each layer in the order of the file's layer table, parted by
    // tabs: 1 for visible or 0 for hidden, then the name. Pripoj hid Stromy, so Zdi keeps its 1.
    EXPECT_EQ(d->Layers->GetVisibilityString(), QStringLiteral("1Zdi\t0Stromy"));
    EXPECT_EQ(p.UndoZaznamy.Count(), 1);
    EXPECT_TRUE(p.Zmeneno());
    EXPECT_TRUE(zpravy.Texty().isEmpty()) << "a whole drawing attaches without a word";

    p.Undo(&okno);
    EXPECT_EQ(seznam->Count(), 0);
    p.Redo(&okno);
    ASSERT_EQ(seznam->Count(), 1);
    // Pointers are compared on purpose: undo has to keep the removed drawing alive and redo has to
    // return that very object. A drawing read anew from the file would lack the shift of 5.
    EXPECT_EQ(seznam->GetItem(0), d) << "the same drawing comes back, with what the dialog set";
    EXPECT_EQ(d->pZobrazeni->PosunX, 5);
    // The project file keeps it.
    TMemoryStream s;
    seznam->Put(s);
    tDxfList zpet;
    // Put leaves the position behind the written data, so the stream has to be rewound before Get
    // reads it.
    s.SetPosition(0);
    zpet.Get(s);
    ASSERT_EQ(zpet.Count(), 1);
    EXPECT_EQ(zpet.GetItem(0)->pFile->Soubor, soubor);
    EXPECT_EQ(zpet.GetItem(0)->pZobrazeni->PosunX, 5);
    // In the list read back, the layers are checked through the saved string and not through
    // Layers as above: this is the form in which the visibility passes through the project file.
    EXPECT_EQ(zpet.GetItem(0)->pLastLayerVisibility, QStringLiteral("1Zdi\t0Stromy"));
}

TEST_F(PodkladDxf_, DamagedOrCutFileAttachesWithTheReadersWarning) {
    // The ENDSEC of the entities is the one followed directly by EOF; the earlier ones are
    // followed by another SECTION. Cutting here drops both end marks and leaves the line and the
    // circle whole, which is why two entities are still expected.
    const int konec = int(kVykres.indexOf("  0\nENDSEC\n  0\nEOF"));
    // In all the cases the damage spares the entities, so both are read. The second case puts xx
    // where a group code belongs, in a section that comes after the entities. The third adds a
    // header variable right behind the version; it works on a copy, since replace changes the
    // array in place and kVykres is const.
    struct tPripad {
        const char *nazev;
        QByteArray data;
        QString zacatekVarovani;
        int entit;  // what was read and is drawn
    } const pripady[] = {
        {"cut before its end", kVykres.left(konec), QStringLiteral("Výkres DXF je neúplný: soubor končí před svým koncem"),
         2},
        {"a group code that is no number after the entities",
         kVykres.left(kVykres.indexOf("  0\nEOF")) + "  0\nSECTION\n  2\nHEADER\nxx\n1\n  0\nENDSEC\n  0\nEOF\n",
         QStringLiteral("Chyba při otevírání souboru ve formátu DXF: Při načítání DXF došlo k chybě"), 2},
        {"a code page it cannot read",
         QByteArray(kVykres).replace("AC1015\n", "AC1015\n  9\n$DWGCODEPAGE\n  3\nDOS852\n"),
         QStringLiteral("Výkres DXF má texty v kódové stránce DOS852"), 2},
    };
    for (const tPripad &pr : pripady) {
        SCOPED_TRACE(pr.nazev);
        // The checks below expect exactly one message and one dialog for this case, so what the
        // case before left is dropped. The attached drawings are not: the list grows with every
        // round and the new drawing is found at index pred.
        zpravy.zaznamy.clear();
        dialogy.otevreno.clear();
        const int pred = seznam->Count();
        Pripoj(Zapis("vadny.dxf", pr.data));
        // The count is asserted before the first text is read, as an empty list has no item 0.
        ASSERT_EQ(zpravy.Texty().size(), 1) << zpravy.Texty().join('|').toStdString();
        EXPECT_TRUE(zpravy.Texty()[0].startsWith(pr.zacatekVarovani)) << zpravy.Texty()[0].toStdString();
        EXPECT_EQ(dialogy.otevreno.size(), 1u) << "the dialog opens after the warning";
        ASSERT_EQ(seznam->Count(), pred + 1);
        EXPECT_EQ(seznam->GetItem(pred)->Entities->Count(), pr.entit);
        // The plan does not say it once more when it first paints the drawing.
        tDxf *d = seznam->GetItem(pred);
        // Asks for the report again, as painting would. The events are then run so that a message
        // queued for later would be recorded as well, and the count must still be 1.
        d->OhlasNeuplnost();
        QCoreApplication::processEvents();
        EXPECT_EQ(zpravy.Texty().size(), 1);
    }
}

TEST_F(PodkladDxf_, DialogChangesAndDetachingAreUndoSteps) {
    const QString a = Zapis("a.dxf", kVykres), b = Zapis("b.dxf", kVykres);
    Pripoj(a);
    Pripoj(b);
    ASSERT_EQ(seznam->Count(), 2);
    tDxf *prvni = seznam->GetItem(0), *druhy = seznam->GetItem(1);
    // Set directly on the drawing, outside the commands, so it makes no undo step. A drawing with
    // a comment is offered below as the comment with the file name in brackets, one without it by
    // the file name alone.
    druhy->pFile->Komentar = QStringLiteral("Zaměření");
    // Taken after both attachments, so the checks below count just the steps that the dialog adds.
    const int kroku = p.UndoZaznamy.Count();

    // Several drawings: the user picks one; its changes are one step.
    dialogy.vybrany = 1;
    dialogy.dialog = [](tDxf &d) {
        d.pZobrazeni->Rotace = 30;
        d.pZobrazeni->ZobrazitVPoprediVe2D = true;
        d.Layers->SetVisibilityByName(QStringLiteral("Zdi"), false);
        return tVysledekPodkladuDxf::Ok;
    };
    // Called without an index, the command asks the chooser first; with an index, as further
    // below, it goes straight to the dialog.
    p.UpravitPodkladDxf(&okno);
    EXPECT_EQ(dialogy.nazvy, (QStringList{QStringLiteral("a.dxf"), QStringLiteral("Zaměření (b.dxf)")}));
    // The second value is false because the drawing is already attached, unlike in Pripoj, where
    // the dialog opens for a new one.
    EXPECT_EQ(dialogy.otevreno.back(), std::make_pair(1, false));
    EXPECT_EQ(druhy->pZobrazeni->Rotace, 30);
    EXPECT_EQ(p.UndoZaznamy.Count(), kroku + 1);
    p.Undo(&okno);
    EXPECT_EQ(druhy->pZobrazeni->Rotace, 0);
    EXPECT_FALSE(druhy->pZobrazeni->ZobrazitVPoprediVe2D);
    // Undo has to return the layers as well as the numbers. They go back to what Pripoj left, with
    // Stromy hidden, and not to the state of a freshly read file.
    EXPECT_EQ(druhy->Layers->GetVisibilityString(), QStringLiteral("1Zdi\t0Stromy"));
    EXPECT_EQ(prvni->pZobrazeni->PosunX, 5) << "the other drawing untouched";
    p.Redo(&okno);
    EXPECT_EQ(druhy->pZobrazeni->Rotace, 30);
    EXPECT_EQ(druhy->Layers->GetVisibilityString(), QStringLiteral("0Zdi\t0Stromy"));

    // OK without a change, and Cancel, leave no step; the plan's menu names the drawing.
    dialogy.nazvy.clear();
    dialogy.dialog = [](tDxf &) { return tVysledekPodkladuDxf::Ok; };
    p.UpravitPodkladDxf(&okno, 0);
    EXPECT_TRUE(dialogy.nazvy.isEmpty()) << "no question when the drawing is named";
    EXPECT_EQ(dialogy.otevreno.back(), std::make_pair(0, false));
    dialogy.dialog = [](tDxf &) { return tVysledekPodkladuDxf::Zrusit; };
    p.UpravitPodkladDxf(&okno, 0);
    // The position is still just behind the rotation step that was redone. A step left by the
    // plain OK or by Cancel would have moved it to kroku + 2.
    EXPECT_EQ(p.UndoZaznamy.AktPozice, kroku + 1);

    // "Odpojit" takes the drawing out; undo puts the same one back in its place.
    dialogy.dialog = [](tDxf &) { return tVysledekPodkladuDxf::Odpojit; };
    p.UpravitPodkladDxf(&okno, 0);
    ASSERT_EQ(seznam->Count(), 1);
    // With the first drawing gone the second moves from index 1 to 0. Undo must therefore insert
    // the drawing at its old index; adding it at the end would swap the two, which the next checks
    // would show.
    EXPECT_EQ(seznam->GetItem(0), druhy);
    p.Undo(&okno);
    ASSERT_EQ(seznam->Count(), 2);
    EXPECT_EQ(seznam->GetItem(0), prvni);
    EXPECT_EQ(seznam->GetItem(1), druhy);
    p.Redo(&okno);
    ASSERT_EQ(seznam->Count(), 1);
    EXPECT_EQ(seznam->GetItem(0), druhy);

    // The chooser cancelled: no dialog.
    Pripoj(a);
    // Attaching a again makes two drawings, so there is something to choose from. The number of
    // dialogs is taken after it, because attaching opens a dialog of its own.
    const size_t otevreno = dialogy.otevreno.size();
    dialogy.vybrany = -1;
    p.UpravitPodkladDxf(&okno);
    EXPECT_EQ(dialogy.otevreno.size(), otevreno);
}

TEST_F(PodkladDxf_, NothingAttachedIsTold) {
    p.UpravitPodkladDxf(&okno);
    // The whole list is compared, so this must be the one and only message.
    EXPECT_EQ(zpravy.Texty(), QStringList{QStringLiteral("K projektu není připojený žádný podklad ve formátu DXF.")});
    EXPECT_TRUE(dialogy.otevreno.empty());
}

// ---------------------------------------------------------------------------------------
// The dialog

TEST_F(PodkladDxf_, DialogShowsTheDisplayAndWritesItOnOk) {
    // The numbers typed below have a decimal comma, so the Czech settings have to hold until the
    // end of the test.
    tLokalizace cesky(tLokalizace::Cesky());
    tDxf d;
    d.pFile->Soubor = Zapis("d.dxf", kVykres);
    d.pZobrazeni->PosunX = 1.5;
    d.pZobrazeni->Delitel = 1000;
    d.pZobrazeni->Zobrazovat3D = true;
    // The string names Stromy alone. Zdi, which it leaves out, stays visible, as the ticks in the
    // list show below.
    d.pLastLayerVisibility = QStringLiteral("0Stromy");
    d.NeedLoadedFile();
    // Comes after loading, since the string is matched to layers by name and these come from the
    // file.
    d.Layers->UseVisibilityString(d.pLastLayerVisibility);

    TPodkladDxfForm f;
    f.Nastav(&d, false);
    EXPECT_TRUE(f.lSoubor->text().endsWith(QStringLiteral("d.dxf")));
    EXPECT_EQ(UNI::NactiDesetinneCislo(f.ePosunX), 1.5);
    EXPECT_EQ(UNI::NactiDesetinneCislo(f.eDelitel), 1000);
    EXPECT_EQ(f.ePosunY->text(), QStringLiteral("0")) << "a zero shift is shown, not left empty";
    EXPECT_TRUE(f.eZobrazovat2D->isChecked());
    EXPECT_TRUE(f.eZobrazovat3D->isChecked());
    EXPECT_TRUE(f.eVzadu->isChecked());
    ASSERT_EQ(f.lbVrstvy->count(), 2);
    // The number in brackets is how many entities the drawing has on the layer.
    EXPECT_EQ(f.lbVrstvy->item(0)->text(), QStringLiteral("Zdi (1)"));
    EXPECT_EQ(f.lbVrstvy->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(f.lbVrstvy->item(1)->checkState(), Qt::Unchecked);
    // isHidden is asked because the form is not shown yet: isVisible would be false for every one
    // of its widgets, whatever Nastav did.
    EXPECT_FALSE(f.bOdpojit->isHidden());

    // Every field the dialog has, changed as the user changes it and written on OK.
    f.show();
    // Ctrl+A selects the old text, so the typed characters replace it and are not added to it.
    const auto napis = [](QLineEdit *e, const char *text) {
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e, QString::fromLatin1(text));
    };
    // Clicks near the left edge, on the box or circle itself. A check box or radio button can be
    // wider than its sensitive area, so the default click into the middle of the widget might miss
    // it.
    const auto klikni = [](QAbstractButton *b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); };
    // A number field takes a sum as well: 10+2,5 has to be written to the drawing as 12.5.
    napis(f.ePosunX, "10+2,5");
    napis(f.ePosunY, "-3");
    napis(f.ePosunZ, "0,25");
    napis(f.eDelitel, "100");
    napis(f.eRotace, "-12,5");
    // A click flips the present state. Both display boxes were checked above as ticked, so they
    // end unticked, while the two boxes for suppressing colours end ticked.
    klikni(f.eZobrazovat2D);
    klikni(f.eZobrazovat3D);
    klikni(f.ePotlacitBarvy2D);
    klikni(f.ePotlacitBarvy3D);
    f.xBarva2D->SetBarvaBgra(0xFF112233u);
    f.xBarva3D->SetBarvaBgra(0xFF445566u);
    klikni(f.eVpredu);
    // First all layers are ticked, Stromy included, then the space bar unticks Zdi. The result
    // 0Zdi, 1Stromy is the exact opposite of the starting state, so a layer that was not written
    // would be noticed.
    QTest::mouseClick(f.bVsechnyVrstvy, Qt::LeftButton);
    ASSERT_EQ(f.lbVrstvy->item(0)->checkState(), Qt::Checked);
    f.lbVrstvy->setCurrentRow(0);
    QTest::keyClick(f.lbVrstvy, Qt::Key_Space);
    EXPECT_EQ(f.lbVrstvy->item(0)->checkState(), Qt::Unchecked) << "the space bar unticks the current layer";
    QTest::mouseClick(f.btnOk, Qt::LeftButton);
    EXPECT_EQ(f.result(), ModalniVysledek::mrOk);
    const tDxfZobrazeni &z = *d.pZobrazeni;
    EXPECT_EQ(z.PosunX, 12.5);
    EXPECT_EQ(z.PosunY, -3);
    EXPECT_EQ(z.PosunZ, 0.25);
    EXPECT_EQ(z.Delitel, 100);
    EXPECT_EQ(z.Rotace, -12.5);
    EXPECT_FALSE(z.Zobrazovat2D);
    EXPECT_FALSE(z.Zobrazovat3D);
    EXPECT_TRUE(z.PotlacitBarvy2D);
    EXPECT_TRUE(z.PotlacitBarvy3D);
    EXPECT_EQ(z.Barva2DBgra, 0xFF112233u);
    EXPECT_EQ(z.Barva3DBgra, 0xFF445566u);
    EXPECT_TRUE(z.ZobrazitVPoprediVe2D);
    EXPECT_EQ(d.Layers->GetVisibilityString(), QStringLiteral("0Zdi\t1Stromy"));
    // OK has to write the visibility twice, into the loaded layers and into the string kept with
    // the drawing, and the two must agree.
    EXPECT_EQ(d.pLastLayerVisibility, QStringLiteral("0Zdi\t1Stromy"));
    EXPECT_TRUE(zpravy.Texty().isEmpty());
}

// A block inserted three times, with a block nested in it, is drawn three times: the layer
// list counts its entities once for every reference, the nested block's too.
TEST_F(PodkladDxf_, LayerListCountsABlocksEntitiesForEveryReference) {
    // Kmen holds one point. Strom holds a circle, a line and a reference to Kmen, and is inserted
    // three times, twice on layer 0 and once on Zdi. This gives 2 + 3 = 5 for layer 0, 1 + 1 + 3 =
    // 5 for Zdi and 3 + 3 = 6 for Stromy. An entity in a block counts under its own layer: the
    // nested reference in the copy inserted on Zdi still belongs to 0.
    const QByteArray vykres =
        "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n  0\nLAYER\n  2\n0\n 62\n7\n"
        "  0\nLAYER\n  2\nZdi\n 62\n1\n  0\nLAYER\n  2\nStromy\n 62\n3\n  0\nENDTAB\n  0\nENDSEC\n"
        "  0\nSECTION\n  2\nBLOCKS\n"
        "  0\nBLOCK\n  2\nKmen\n  0\nPOINT\n  8\nStromy\n 10\n0\n 20\n0\n  0\nENDBLK\n"
        "  0\nBLOCK\n  2\nStrom\n  0\nCIRCLE\n  8\nStromy\n 10\n0\n 20\n0\n 40\n1\n"
        "  0\nLINE\n  8\nZdi\n 10\n0\n 20\n0\n 11\n1\n 21\n0\n"
        "  0\nINSERT\n  8\n0\n  2\nKmen\n 10\n0\n 20\n0\n  0\nENDBLK\n  0\nENDSEC\n"
        "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\nZdi\n 10\n0\n 20\n0\n 11\n9\n 21\n0\n"
        "  0\nINSERT\n  8\n0\n  2\nStrom\n 10\n1\n 20\n1\n"
        "  0\nINSERT\n  8\n0\n  2\nStrom\n 10\n4\n 20\n1\n"
        "  0\nINSERT\n  8\nZdi\n  2\nStrom\n 10\n7\n 20\n1\n  0\nENDSEC\n  0\nEOF\n";
    tDxf d;
    d.pFile->Soubor = Zapis("bloky.dxf", vykres);
    d.NeedLoadedFile();
    TPodkladDxfForm f;
    f.Nastav(&d, false);
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    QStringList radky;
    for (int i = 0; i < f.lbVrstvy->count(); ++i) radky << f.lbVrstvy->item(i)->text();
    // 0: two references and the nested one in each copy; Zdi: the line, one reference and the
    // block's line in each copy; Stromy: the circle and the nested point in each copy.
    EXPECT_EQ(radky, (QStringList{QStringLiteral("0 (5)"), QStringLiteral("Zdi (5)"), QStringLiteral("Stromy (6)")}));
    // Opened again, the counts stay.
    TPodkladDxfForm g;
    // This form is read without being shown, so the counts must be ready right after Nastav.
    // Counting added to the first result would give 12 for Stromy.
    g.Nastav(&d, false);
    ASSERT_EQ(g.lbVrstvy->count(), 3);
    EXPECT_EQ(g.lbVrstvy->item(2)->text(), QStringLiteral("Stromy (6)"));
}

TEST_F(PodkladDxf_, DialogShowsALongPathWholeWithinTheScreen) {
    // A drawing deep in folders: the dialog stays within 1280 x 800 and its file line shows the
    // whole path, wrapped at the separators; the hint holds it as it is.
    QString slozka = dir.path();
    // Eight levels of 27 characters make 216 characters without a space, so the text offers no
    // ordinary place to wrap.
    for (int i = 0; i < 8; ++i) slozka += QStringLiteral("/podklady_zahrady_projekt_%1").arg(i);
    ASSERT_TRUE(QDir().mkpath(slozka));
    const QString soubor = slozka + QStringLiteral("/situace.dxf");
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kVykres);
    // Closed by hand, because f lives to the end of the test and its buffered data has to be on
    // disk before the dialog reads the drawing.
    f.close();
    tDxf d;
    d.pFile->Soubor = soubor;
    TPodkladDxfForm dlg;
    dlg.Nastav(&d, false);
    dlg.show();
    // Makes the layout set its sizes now; otherwise the widths and heights below could still be
    // those from before it was applied.
    dlg.layout()->activate();
    EXPECT_LE(dlg.width(), 1280);
    EXPECT_LE(dlg.height(), 800);
    EXPECT_LE(dlg.lSoubor->heightForWidth(dlg.lSoubor->width()), dlg.lSoubor->height()) << "the whole text fits";
    QString shown = dlg.lSoubor->text();
    // U+200B is the zero width space, an invisible place where a line may break. It is taken out
    // so that the rest can be compared with the real path, while the hint must hold the path
    // without any such additions.
    shown.remove(QChar(0x200B));
    EXPECT_EQ(shown, QStringLiteral("Soubor: ") + soubor);
    EXPECT_EQ(dlg.lSoubor->toolTip(), soubor);
}

TEST_F(PodkladDxf_, DialogRefusesBadNumbersAndDetaches) {
    tLokalizace cesky(tLokalizace::Cesky());
    tDxf d;
    d.pFile->Soubor = Zapis("d.dxf", kVykres);
    struct tPripad {
        const char *nazev;
        // A pointer to a member, so that the table can name a field before any form exists; it is
        // applied to the new form of each case as f.*pr.pole.
        QLineEdit *TPodkladDxfForm::*pole;
        const char *text;
        const char *zprava;  // names the field
    } const pripady[] = {
        {"a shift that is no number", &TPodkladDxfForm::ePosunY, "3x",
         "Posun Y: hodnota „3x“ (desetinné číslo) je chybně zadána."},
        {"a divisor of zero", &TPodkladDxfForm::eDelitel, "0",
         "Dělitel: hodnota „0“ nelze použít, výkresem se dělí. Zadejte číslo různé od nuly."},
        {"a rotation that is no number", &TPodkladDxfForm::eRotace, "1,2,3",
         "Otočení: hodnota „1,2,3“ (desetinné číslo) je chybně zadána."},
    };
    // The drawing d is shared by the cases, so a value wrongly written in one of them would stay
    // and show in the next ones too.
    for (const tPripad &pr : pripady) {
        SCOPED_TRACE(pr.nazev);
        zpravy.zaznamy.clear();
        TPodkladDxfForm f;
        f.Nastav(&d, false);
        f.show();
        // A valid 77 goes into the first field and the bad text into another. A form that wrote
        // field by field would leave 77 in the drawing before it met the error, so all fields must
        // be checked before the first is written. Zero for the divisor is a proper number, yet it
        // has to be refused in the same way.
        QTest::keyClick(f.ePosunX, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(f.ePosunX, QStringLiteral("77"));
        QTest::keyClick(f.*pr.pole, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(f.*pr.pole, QString::fromLatin1(pr.text));
        QTest::mouseClick(f.btnOk, Qt::LeftButton);
        EXPECT_TRUE(f.isVisible()) << "the dialog stays open";
        EXPECT_EQ(zpravy.Texty(), QStringList{QString::fromUtf8(pr.zprava)});
        EXPECT_EQ(d.pZobrazeni->PosunX, 0) << "nothing written half way";
    }
    // "Odpojit" ends the dialog with its own result and writes nothing; a new drawing has none.
    TPodkladDxfForm f;
    f.Nastav(&d, false);
    f.show();
    QTest::keyClick(f.ePosunX, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(f.ePosunX, QStringLiteral("77"));
    // The 77 typed above is valid, so it is the way the dialog ends, and not a refused field, that
    // keeps it out of the drawing.
    QTest::mouseClick(f.bOdpojit, Qt::LeftButton);
    EXPECT_EQ(f.result(), TPodkladDxfForm::mrOdpojit);
    EXPECT_EQ(d.pZobrazeni->PosunX, 0);
    TPodkladDxfForm novy;
    novy.Nastav(&d, true);
    EXPECT_TRUE(novy.bOdpojit->isHidden());

    // A drawing whose file is gone: no layers, and the list says why.
    tDxf chybi;
    chybi.pFile->Soubor = dir.filePath(QStringLiteral("neni.dxf"));
    TPodkladDxfForm g;
    // Nastav tries to read the missing file. The failure shows as text within the form, the list
    // stays empty and the button that ticks all layers is disabled, as there are none to tick.
    g.Nastav(&chybi, false);
    EXPECT_EQ(g.lbVrstvy->count(), 0);
    EXPECT_TRUE(g.lVrstvyZprava->text().startsWith(QStringLiteral("Chyba při otevírání souboru ve formátu DXF")))
        << g.lVrstvyZprava->text().toStdString();
    EXPECT_FALSE(g.bVsechnyVrstvy->isEnabled());
}
