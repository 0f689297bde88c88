/*
 * Builds the panel from a table of three choices, each giving a row with a button and its
 * explanation. A click stores the choice's number in vyb_Vysledek before accept, so the caller can
 * read it as soon as the dialog has closed; without a click it stays 0.
 */
#include "shell/ui/PrepinaciPanelForm.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

TPrepinaciPanelForm::TPrepinaciPanelForm(QWidget *parent, bool kvizJe) : QDialog(parent) {
    setObjectName(u"PrepinaciPanelForm"_s);
    setWindowTitle(u"Hortana - přepínací panel"_s);
    auto *l = new QGridLayout(this);
    l->addWidget(new QLabel(u"Prosím vyberte, co chcete dělat:"_s, this), 0, 0, 1, 2);
    const struct {
        QString tlacitko, vysvetleni;
        int vysledek;
    } volby[] = {
        {u"&Projektovat"_s,
         u"Použijte, chcete-li si vytvořit návrh výsadby - kupř. osázení zahrady, parku... Na základě půdorysného návrhu "
         u"program může připravit prostorová zobrazení, propočítat přibližnou velikost rostlin v budoucnu, znázornit "
         u"zastínění pozemku v libovolnou denní a roční dobu atd."_s,
         1},
        {u"&Učit se"_s,
         u"Použijte, jestliže se chcete učit poznávat rostliny; program Vám bude dle zadaných kritérií zobrazovat jejich "
         u"obrázky s uvedením latinského i národního názvu."_s,
         2},
        {u"&Nechat se zkoušet"_s,
         u"Použijte, chcete-li si vyzkoušet, jak rostliny poznáváte; program Vám bude dle zadaných kritérií zobrazovat "
         u"jejich obrázky a Vy budete určovat, o kterou rostlinu jde."_s,
         3},
    };
    // The fields stand in the same order as volby, as the loop pairs the two by index. A choice
    // added or moved in one has to be changed in the other, and the loop's bound of 3 with them.
    QPushButton **tlacitka[] = {&bProjektovat, &bUcitSe, &bZkouset};
    for (int i = 0; i < 3; ++i) {
        auto *b = new QPushButton(volby[i].tlacitko, this);
        b->setMinimumSize(160, 48);
        // Copied by value into the handler, because volby is gone once the constructor returns,
        // before any click.
        const int v = volby[i].vysledek;
        connect(b, &QPushButton::clicked, this, [this, v] {
            vyb_Vysledek = v;
            accept();
        });
        auto *t = new QLabel(volby[i].vysvetleni, this);
        t->setWordWrap(true);
        t->setMinimumWidth(380);
        l->addWidget(b, i + 1, 0, Qt::AlignTop);
        l->addWidget(t, i + 1, 1);
        *tlacitka[i] = b;
    }
    bUcitSe->setEnabled(kvizJe);
    bZkouset->setEnabled(kvizJe);
    bProjektovat->setDefault(true);
}
