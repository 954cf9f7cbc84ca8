// SPDX-License-Identifier: GPL-3.0-or-later
// The extras module as a Qt plugin: the logbook window and the printer.
#include "extras.h"
#include "logbook_window.h"

#include <QObject>
#include <QPrintDialog>
#include <QPrinter>

#include <memory>

// The plugin metadata carries the interface id, so a loader's qobject_cast to ExtrasInterface
// succeeds only for a module built against the same interface version.
class ExtrasModule : public QObject, public ExtrasInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID SORTIE_EXTRAS_IID)
    Q_INTERFACES(ExtrasInterface)
public:
    QWidget* createLogbookWindow(QAbstractItemModel* flights, QWidget* parent) override {
        return new LogbookWindow(flights, parent);
    }

    QPagedPaintDevice* choosePrinter(QWidget* parent, const QPageSize& size,
                                     const QString& name) override {
        // The unique_ptr deletes the printer if the dialog is cancelled. release() hands it to the
        // caller only after the dialog is accepted.
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setPageSize(size);
        printer->setDocName(name);
        QPrintDialog dialog(printer.get(), parent);
        if (dialog.exec() != QDialog::Accepted)
            return nullptr;
        return printer.release();
    }
};

#include "extras_module.moc"
