// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_label.h"

#include <QAction>
#include <QKeyEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace {

// The command's button: invisible but for its focus frame. The label under it keeps its look.
class CommandButton : public QAbstractButton {
public:
    using QAbstractButton::QAbstractButton;

protected:
    // The button paints nothing unless it has the focus. Then it paints only the style's focus
    // frame, inset 3 pixels on each side so the frame sits inside the label's border: a 100×30
    // button gets a 94×24 frame starting at (3, 3).
    void paintEvent(QPaintEvent*) override {
        if (!hasFocus())
            return;
        QStylePainter painter(this);
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(3, 3, -3, -3);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
    }
    // Return and Enter click the button, which triggers the action through the connection made in
    // the constructor. Every other key, Space among them, goes to QAbstractButton's own handling.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            click();
        else
            QAbstractButton::keyPressEvent(event);
    }
};

} // namespace

CommandLabel::CommandLabel(QAction* action, QWidget* parent, QRect geometry, Look look)
    : ClickLabel(action->text(), parent), command(action), focusButton(new CommandButton(this)) {
    // The label's geometry must be set before the button is sized to rect(), so the button covers
    // the whole label.
    setGeometry(geometry);
    if (look == Look::Bordered)
        makeCommand();
    else
        setCursor(Qt::PointingHandCursor);
    focusButton->setText(action->text());
    focusButton->setFocusPolicy(Qt::TabFocus); // a click acts at once and leaves the focus
    focusButton->setAttribute(Qt::WA_TransparentForMouseEvents); // the label takes the clicks
    // The button covers the label exactly; resizeEvent keeps it that way.
    focusButton->setGeometry(rect());
    // Focus given to the label goes to the button, so Tab stops once per command.
    setFocusProxy(focusButton);
    setAccessibleName(action->text());
    // If the action has no tooltip, or its tooltip only repeats its text, the text is used. For
    // example, an action "FLY!" with no tooltip gets "FLY!", and setTip may then add the shortcut.
    setTip(action->toolTip().isEmpty() || action->toolTip() == action->text() ? action->text()
                                                                              : action->toolTip());
    // Mouse clicks reach the label, because the button ignores the mouse. Keyboard and assistive
    // presses reach the button. Both routes trigger the same action.
    connect(this, &ClickLabel::clicked, action, &QAction::trigger);
    connect(focusButton, &QAbstractButton::clicked, action, &QAction::trigger);
}

void CommandLabel::setTip(const QString& tip) {
    QString text = tip;
    // The shortcut is read when the tip is set, so a shortcut changed later is not shown. For
    // example, "Save" with Ctrl+S becomes "Save (Ctrl+S)" in the platform's own key names.
    if (!command->shortcut().isEmpty())
        text += QStringLiteral(" (") + command->shortcut().toString(QKeySequence::NativeText) +
                QLatin1Char(')');
    // The label and the button get the same text, so the hover tip and the screen reader's
    // description agree.
    setToolTip(text);
    setAccessibleDescription(text);
    focusButton->setToolTip(text);
    focusButton->setAccessibleDescription(text);
}

void CommandLabel::resizeEvent(QResizeEvent* event) {
    ClickLabel::resizeEvent(event);
    // Keeps the overlaid button the same size as the label after every resize.
    focusButton->setGeometry(rect());
}
