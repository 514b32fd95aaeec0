#include "velmorin.h"

void Velmorin::openBible() {}
void Velmorin::getBibleList(const QString &, const QString &) {}
void Velmorin::openBookmarkDB() {}
void Velmorin::deleteBookmark(const QModelIndex &) {}
void Velmorin::selectBookmark(const QModelIndex &) {}
void Velmorin::searchIndexBible(int, bool) {}
void Velmorin::showBible(const QModelIndex &) {}
void Velmorin::setTreeWidgetItem(QTreeWidget *, int, int) {}
void Velmorin::setBookmark() {}
void Velmorin::showBookmark() {}
void Velmorin::on_toolButtonBibleSearchNewWindow_clicked() {}
void Velmorin::on_action_Search_Result_triggered() {}
void Velmorin::on_toolButtonBibleSearch_clicked() {}
void Velmorin::on_tableViewBibleSearchResult_clicked(const QModelIndex &) {}
void Velmorin::on_action_BibleWorldSearch_triggered() {}
void Velmorin::on_lineEditBibleSearch_textChanged(const QString &) {}
void Velmorin::on_pushButtonBibleSearch_clicked() {}
void Velmorin::on_textBrowserBible_customContextMenuRequested(const QPoint &) {}
void Velmorin::on_action_BibleBookmark_triggered() {}
void Velmorin::on_toolButtonNext_clicked() {}
void Velmorin::on_toolButtonPrev_clicked() {}
void Velmorin::on_treeWidgetBible1_itemClicked() {}
void Velmorin::on_treeWidgetBible2_itemClicked() {}
void Velmorin::on_treeWidgetBible3_itemClicked() {}
void Velmorin::on_treeWidgetBible4_itemClicked() {}
void Velmorin::on_treeWidgetBibleNT1_itemClicked() {}
void Velmorin::on_treeWidgetBibleNT2_itemClicked() {}
void Velmorin::on_treeWidgetBibleNT3_itemClicked() {}
void Velmorin::on_treeWidgetBibleNT4_itemClicked() {}
