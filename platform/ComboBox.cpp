#include "platform/ComboBox.h"

#include "platform/FontSubstitutes.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>

namespace tissage {

ComboBox::ComboBox(QWidget* parent, bool editable) : Control<QComboBox>(parent), editable_(editable) {
    setInsertPolicy(QComboBox::NoInsert);
    // Connected first: the field has its new text from its start before the handler runs.
    connect(this, &QComboBox::currentIndexChanged, this, [this](int) { showTextFromItsStart(); });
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

QString ComboBox::Text() const { return editable_ && !isEditable() ? keptText_ : currentText(); }

void ComboBox::keepText(const QString& text) {
    if (text == keptText_)
        return;
    keptText_ = text;
    runHandler(this, Change);
}

void ComboBox::showEvent(QShowEvent* e) {
    makeField();
    Control<QComboBox>::showEvent(e);
}

void ComboBox::keyPressEvent(QKeyEvent* e) {
    // Keys sent to a list not shown yet are typed into its field all the same.
    makeField();
    Control<QComboBox>::keyPressEvent(e);
}

void ComboBox::makeField() {
    if (!editable_ || isEditable())
        return;
    // The field comes with the list's text, as if it had been there all along: no handler
    // runs for it.
    const QSignalBlocker quiet(this);
    setEditable(true);
    setEditText(keptText_);
    showTextFromItsStart();
    keptText_.clear();
}

QString ComboBox::List(int index) const {
    return index >= 0 && index < count() ? itemText(index) : QString();
}

void ComboBox::setListIndex(int index) {
    if (index < -1 || index >= count())
        throw PlatformError(PlatformErrorNumber::InvalidPropertyValue, "Invalid property value");
    setCurrentIndex(index);
    // A choice writes its item into the field; no choice empties it.
    if (editable_ && !isEditable())
        keepText(itemText(index));
    runHandler(this, Click);
}

void ComboBox::setText(const QString& text) {
    if (editable_ && !isEditable()) {
        keepText(text);
        return;
    }
    if (isEditable()) {
        setEditText(text);
        showTextFromItsStart();
        return;
    }
    // A list without typing shows only its own items.
    const int index = findText(text, Qt::MatchExactly);
    if (index < 0)
        throw PlatformError(PlatformErrorNumber::InvalidPropertyValue, "Invalid property value");
    setCurrentIndex(index);
}

void ComboBox::showPopup() {
    // "Pattern and Tabby" is wider than the configuration panel's lists: the items are read
    // whole in the drop-down, which may stand out past the field's right edge.
    QAbstractItemView* items = view();
    const int scrollBar = count() > maxVisibleItems() ? style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
    items->setMinimumWidth(items->sizeHintForColumn(0) + 2 * items->frameWidth() + scrollBar);
    QComboBox::showPopup();
}

void ComboBox::showTextFromItsStart() {
    // Setting a text leaves the cursor after it, and the field scrolls to show its end.
    if (QLineEdit* field = lineEdit())
        field->home(false);
}

void ComboBox::setFont(const QString& name, double points, bool bold, bool italic) {
    QComboBox::setFont(makeFont(name, points, bold, italic));
}

} // namespace tissage
