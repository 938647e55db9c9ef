#pragma once
// The states of a window that the program tells apart (0, 1, 2): normal, minimised, maximised.

#include <Qt>

namespace tissage {

enum class EtatFenetre { Normal = 0, Reduite = 1, Agrandie = 2 };

// The state Qt gives a window, where Qt is told it by the window system.
inline EtatFenetre etatFenetreOf(Qt::WindowStates states) {
    if (states & Qt::WindowMinimized)
        return EtatFenetre::Reduite;
    if (states & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return EtatFenetre::Agrandie;
    return EtatFenetre::Normal;
}

} // namespace tissage
