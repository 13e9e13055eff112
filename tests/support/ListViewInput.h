#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTreeWidget>

#include "platform/forms/ListView.h"

// The clerk's ways of choosing a row of a list, each by the input the list's
// widget gets from the mouse or the keyboard: a click on the row's text, a
// click on its tick box, or the arrow keys from the highlighted row.
enum class RowChoice { Text, TickBox, ArrowKeys };

inline const char* RowChoiceName(RowChoice how) {
  switch (how) {
    case RowChoice::Text: return "a click on its text";
    case RowChoice::TickBox: return "a click on its tick box";
    case RowChoice::ArrowKeys: return "the arrow keys";
  }
  return "";
}

// Where the row's tick box is drawn, in the coordinates of the list's rows.
inline QPoint TickBoxOf(forms::ListView& list, int row) {
  QTreeWidget* tree = list.Tree();
  const QModelIndex first = tree->model()->index(row - 1, 0);
  QStyleOptionViewItem option;
  option.initFrom(tree);
  option.rect = tree->visualRect(first);
  option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
  option.text = first.data().toString();
  return tree->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, tree).center();
}

// Chooses the row (from 1) as the clerk would. The list must be on screen.
inline void ChooseRow(forms::ListView& list, int row, RowChoice how) {
  QTreeWidget* tree = list.Tree();
  QWidget* rows = tree->viewport();
  switch (how) {
    case RowChoice::Text: {
      const QRect cell = tree->visualRect(tree->model()->index(row - 1, 0));
      QTest::mouseClick(rows, Qt::LeftButton, {}, QPoint(cell.right() - 2, cell.center().y()));
      break;
    }
    case RowChoice::TickBox:
      QTest::mouseClick(rows, Qt::LeftButton, {}, TickBoxOf(list, row));
      break;
    case RowChoice::ArrowKeys:
      tree->setFocus();
      for (int guard = 0; guard < 1000 && tree->currentIndex().row() != row - 1; ++guard)
        QTest::keyClick(tree, tree->currentIndex().row() < row - 1 ? Qt::Key_Down : Qt::Key_Up);
      break;
  }
  QApplication::processEvents();
}

// The clerk's ways of leaving no row chosen: a click on the empty space
// under the last row, or a Ctrl+click on the highlighted row.
enum class ChoiceClearing { EmptySpace, CtrlClick };

inline const char* ChoiceClearingName(ChoiceClearing how) {
  switch (how) {
    case ChoiceClearing::EmptySpace: return "a click on the empty space under the rows";
    case ChoiceClearing::CtrlClick: return "a Ctrl+click on the highlighted row";
  }
  return "";
}

// Clears the choice of the highlighted row as the clerk would. The list must
// be on screen, with room under its last row.
inline void ClearChoice(forms::ListView& list, ChoiceClearing how) {
  QTreeWidget* tree = list.Tree();
  QWidget* rows = tree->viewport();
  const QModelIndex current = tree->currentIndex();
  switch (how) {
    case ChoiceClearing::EmptySpace: {
      const QRect last = tree->visualRect(tree->model()->index(tree->model()->rowCount() - 1, 0));
      QTest::mouseClick(rows, Qt::LeftButton, {}, QPoint(last.left() + 5, last.bottom() + last.height() * 2));
      break;
    }
    case ChoiceClearing::CtrlClick: {
      const QRect cell = tree->visualRect(current);
      QTest::mouseClick(rows, Qt::LeftButton, Qt::ControlModifier, QPoint(cell.right() - 2, cell.center().y()));
      break;
    }
  }
  QApplication::processEvents();
}
