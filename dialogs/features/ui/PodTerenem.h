#pragma once
// The note under an element's base height: over a terrain the element stands at the height the
// user gave it, and where that lies below the ground the 3D views show nothing of it. The note
// tells the designer so, with the ground's height along the element, as the height is typed.
#include <QString>
#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QWidget;
class tObjektHT;
class tProjekt;
class tVyber;

namespace PodTerenem {

enum class tKde { Obrys, Zacatek, Konec };

// One height edit and the plan points whose ground it is compared with: the whole outline
// (the base of a sandpit, a pool) or one end of every line (the top of a wall at its start).
// An edit left empty (elements that differ), or none where the dialog has no edit for the
// height, counts with the elements' own heights.
struct tKontrola {
    QLineEdit *e = nullptr;
    tKde kde = tKde::Obrys;
    std::function<double(const tObjektHT &)> vlastni;
};

// The note's text for ground between vyskaMin and vyskaMax.
QString Text(double vyskaMin, double vyskaMax);

// A hidden note in rodic, its text whole (wrapped), for the dialog's layout.
QLabel *Zaloz(QWidget *rodic);

// Shows the note while a height lies more than a centimetre below the active terrain's highest
// point under the selected elements, and keeps it so as the user types; hidden without a
// terrain or where the terrain gives no height.
void Sleduj(QLabel *poznamka, tProjekt *p, tVyber *v, const std::vector<tKontrola> &kontroly);

} // namespace PodTerenem
