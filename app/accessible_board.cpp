// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessible_board.h"

#include "lock_gesture.h"
#include "picture_area.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeySequence>
#include <QWidget>

#include <vector>

namespace {

class BoardInterface;

// One cell of the board: no widget of its own, its text and state come from the board.
class CellInterface : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // Each cell keeps a raw pointer to its board and a fixed index; the board's destructor deletes
    // every registered cell, so no cell outlives the board it points at.
    CellInterface(BoardInterface* board, int index) : board(board), index(index) {}

    [[nodiscard]] bool isValid() const override;
    [[nodiscard]] QObject* object() const override { return nullptr; }
    [[nodiscard]] QWindow* window() const override;
    [[nodiscard]] QAccessibleInterface* parent() const override;
    [[nodiscard]] QAccessibleInterface* child(int) const override { return nullptr; }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    [[nodiscard]] QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    [[nodiscard]] QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    [[nodiscard]] QRect rect() const override;
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::ListItem; }
    [[nodiscard]] QAccessible::State state() const override;
    // Only the action interface is exposed, which lets assistive tools trigger a left or right
    // click on a cell through doAction.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    // Two actions are offered: the standard press and the right-click id. doAction maps the
    // right-click id to button 2 and every other name to button 1.
    [[nodiscard]] QStringList actionNames() const override { return {pressAction(), RightClick}; }
    void doAction(const QString& name) override;
    [[nodiscard]] QString localizedActionName(const QString& name) const override {
        return name == RightClick ? QCoreApplication::translate("AccessibleBoard", "Right click")
                                  : QAccessibleActionInterface::localizedActionName(name);
    }
    [[nodiscard]] QStringList keyBindingsForAction(const QString& name) const override {
        // Backspace is given for the right click and Return for any other action, the same keys
        // the board's key handler treats as right and left clicks.
        const QKeySequence key(name == RightClick ? Qt::Key_Backspace : Qt::Key_Return);
        return {key.toString(QKeySequence::NativeText)};
    }

private:
    // The untranslated id compared in doAction and keyBindingsForAction; localizedActionName gives
    // its translation.
    static inline const QString RightClick = QStringLiteral("Right click"); // the action's id
    BoardInterface* board;
    int index;
};

// The board widget as a list of its cells.
class BoardInterface : public QAccessibleWidget {
public:
    // One cell interface is registered per cell when the board interface is built, so childCount
    // and child follow that count, not a later accessibleCellCount.
    BoardInterface(PictureArea* area, AccessibleBoard* cells)
        : QAccessibleWidget(area, QAccessible::List), cells(cells) {
        for (int i = 0; i < cells->accessibleCellCount(); ++i) {
            auto* cell = new CellInterface(this, i);
            ids.push_back(QAccessible::registerAccessibleInterface(cell));
        }
    }
    // Deleting by id removes each cell from the registry, so no one can look up a cell after its
    // board is gone.
    ~BoardInterface() override {
        for (const QAccessible::Id id : ids)
            QAccessible::deleteAccessibleInterface(id);
    }

    [[nodiscard]] int childCount() const override { return static_cast<int>(ids.size()); }
    [[nodiscard]] QAccessibleInterface* child(int i) const override {
        return i >= 0 && i < childCount()
                   ? QAccessible::accessibleInterface(ids[static_cast<std::size_t>(i)])
                   : nullptr;
    }
    // A linear scan over the registered ids; it returns -1 for an interface that is not one of
    // this board's cells.
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < childCount(); ++i)
            if (QAccessible::accessibleInterface(ids[static_cast<std::size_t>(i)]) == child)
                return i;
        return -1;
    }
    // x and y are global screen coordinates. They are mapped into the widget and tested against
    // each cell's rect, which is in the board's pixels, and the first cell that contains the point
    // wins.
    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint p = widget()->mapFromGlobal(QPoint(x, y));
        for (int i = 0; i < childCount(); ++i)
            if (cells->accessibleCell(i).rect.contains(p))
                return child(i);
        return nullptr;
    }
    // A focus cell index outside 0..childCount-1 gives null through child's range check.
    [[nodiscard]] QAccessibleInterface* focusChild() const override {
        return widget()->hasFocus() ? child(cells->accessibleFocusCell()) : nullptr;
    }

    [[nodiscard]] QWidget* area() const { return widget(); }
    AccessibleBoard* cells;

private:
    std::vector<QAccessible::Id> ids;
};

bool CellInterface::isValid() const {
    return board->isValid();
}

QWindow* CellInterface::window() const {
    return board->window();
}

QAccessibleInterface* CellInterface::parent() const {
    return board;
}

// Only the name is provided. It is the cell's name passed through LockGesture::marked together
// with its lock flag.
QString CellInterface::text(QAccessible::Text t) const {
    if (t != QAccessible::Name)
        return {};
    const AccessibleBoard::Cell cell = board->cells->accessibleCell(index);
    return LockGesture::marked(cell.name, cell.locked);
}

// The board-pixel rect becomes a global rect: its top-left corner is rounded and mapped to the
// screen, and its size is rounded. For example, (10.4, 20.6) with size 30.5×15.2 becomes a size of
// 31×15 at the mapped point (10, 21).
QRect CellInterface::rect() const {
    const QRectF r = board->cells->accessibleCell(index).rect;
    return QRect(board->area()->mapToGlobal(r.topLeft().toPoint()), r.size().toSize());
}

QAccessible::State CellInterface::state() const {
    QAccessible::State s;
    s.focusable = true;
    s.selectable = true;
    s.selected = board->cells->accessibleCell(index).selected;
    // A cell counts as focused only while the board widget itself has focus.
    s.focused = board->area()->hasFocus() && board->cells->accessibleFocusCell() == index;
    s.invisible = !board->area()->isVisible();
    return s;
}

void CellInterface::doAction(const QString& name) {
    board->cells->pressAccessibleCell(index, name == RightClick ? 2 : 1);
}

// Returns null for any object that is not a widget, and for any class name not listed, so that Qt
// falls back to its own interfaces. The static_cast relies on the class name being "PictureArea".
QAccessibleInterface* windowInterface(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (className == QLatin1String("MainWindow") || className == QLatin1String("LogbookWindow"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (className == QLatin1String("MapPage"))
        return new QAccessibleWidget(widget, QAccessible::Pane);
    if (className == QLatin1String("MapView"))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (className == QLatin1String("Announcer"))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    if (className == QLatin1String("PictureArea")) {
        auto* area = static_cast<PictureArea*>(widget);
        if (area->accessibleBoard())
            return new BoardInterface(area, area->accessibleBoard());
    }
    return nullptr;
}

} // namespace

void installAccessibleInterfaces() {
    QAccessible::installFactory(windowInterface);
}
