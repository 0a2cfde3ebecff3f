// SPDX-License-Identifier: GPL-2.0-or-later
#include "decorativewidgets.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace krv {

namespace {

// Keeps widgets marked as decoration out of what a container reports to screen readers. Two
// dynamic properties carry the marks, one on the child and one on the container. When Qt asks for
// an interface, the installed factory reads the container's mark and answers with an interface
// that filters the child widgets by theirs.
const char* const decorativeProperty = "krvDecorative";
const char* const hidesProperty = "krvHidesDecorativeChildren";

/**
 * A container whose accessible children are its child widgets less the decorative ones. Qt's own
 * interface lists every child widget, and offers no way to leave one out.
 */
class ContainerAccessible : public QAccessibleWidget {
public:
    explicit ContainerAccessible(QWidget* container)
        : QAccessibleWidget(container) {}

    int childCount() const override { return int(shownChildren().size()); }

    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = shownChildren();
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child || !child->object() || !child->object()->isWidgetType())
            return -1;
        return int(shownChildren().indexOf(static_cast<QWidget*>(child->object())));
    }

private:
    // Built afresh on each call, so a mark set later still counts. The count, the lookup and the
    // index share this list and so agree: with children A, decorative B and C, C has index 1.
    QList<QWidget*> shownChildren() const {
        QList<QWidget*> shown;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child && !child->isWindow() && !child->property(decorativeProperty).toBool())
                shown << child;
        }
        return shown;
    }
};

QAccessibleInterface* containerFactory(const QString&, QObject* object) {
    if (object && object->isWidgetType() && object->property(hidesProperty).toBool())
        return new ContainerAccessible(static_cast<QWidget*>(object));
    // Null passes the object on, so that unmarked widgets keep the interface Qt gives them.
    return nullptr;
}

} // namespace

void markDecorative(QWidget* widget) {
    widget->setProperty(decorativeProperty, true);
}

void hideDecorativeChildren(QWidget* container) {
    // A static initialiser runs once, so marking several containers installs one factory.
    static const bool installed = (QAccessible::installFactory(containerFactory), true);
    Q_UNUSED(installed);
    container->setProperty(hidesProperty, true);
}

} // namespace krv
