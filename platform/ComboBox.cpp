#include "platform/ComboBox.h"

#include "platform/FontSubstitutes.h"

#include <QLineEdit>

namespace tissage {

ComboBox::ComboBox(QWidget* parent, bool editable) : Control<QComboBox>(parent) {
    setEditable(editable);
    setInsertPolicy(QComboBox::NoInsert);
    connect(this, &QComboBox::activated, this, [this](int) { runHandler(this, Click); });
    connect(this, &QComboBox::editTextChanged, this, [this](const QString&) { runHandler(this, Change); });
}

void ComboBox::AddItem(const QString& item) {
    // Adding to an editable list keeps the typed text; the list starts with no choice.
    const QString typed = currentText();
    const bool wasEmpty = count() == 0;
    addItem(item);
    if (wasEmpty) {
        setCurrentIndex(-1);
        if (isEditable())
            setEditText(typed);
    }
}

void ComboBox::Clear() {
    const QString typed = currentText();
    clear();
    if (isEditable())
        setEditText(typed);
}

QString ComboBox::List(int index) const {
    return index >= 0 && index < count() ? itemText(index) : QString();
}

void ComboBox::setListIndex(int index) {
    if (index < -1 || index >= count())
        throw PlatformError(PlatformErrorNumber::InvalidPropertyValue, "Invalid property value");
    setCurrentIndex(index);
    runHandler(this, Click);
}

void ComboBox::setText(const QString& text) {
    if (isEditable()) {
        setEditText(text);
        return;
    }
    // A list without typing shows only its own items.
    const int index = findText(text, Qt::MatchExactly);
    if (index < 0)
        throw PlatformError(PlatformErrorNumber::InvalidPropertyValue, "Invalid property value");
    setCurrentIndex(index);
}

void ComboBox::setFont(const QString& name, double points, bool bold, bool italic) {
    QComboBox::setFont(makeFont(name, points, bold, italic));
}

} // namespace tissage
