#pragma once

#include <QKeyEvent>
#include <functional>

namespace editor {

// What a key that no field of the memory or names dialog takes does there.
enum class DialogKey {
  kStore,  // Enter or Return, without Ctrl or Alt: store and close, as "Ok" does
  kClose,  // Escape alone: close without storing
  kOther,  // anything else: the dialog's usual handling
};

inline DialogKey DialogKeyOf(const QKeyEvent& e) {
  const bool enter = e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter;
  if (enter && !(e.modifiers() & (Qt::ControlModifier | Qt::AltModifier))) return DialogKey::kStore;
  if (e.key() == Qt::Key_Escape && e.modifiers() == Qt::NoModifier) return DialogKey::kClose;
  return DialogKey::kOther;
}

// Carries out what the key does in such a dialog: `store` for Enter, `close` for Escape. False
// for any other key, which the dialog's usual handling then takes.
inline bool TakeDialogKey(const QKeyEvent& e, const std::function<void()>& store,
                          const std::function<void()>& close) {
  switch (DialogKeyOf(e)) {
    case DialogKey::kStore:
      store();
      return true;
    case DialogKey::kClose:
      close();
      return true;
    case DialogKey::kOther:
      break;
  }
  return false;
}

}  // namespace editor
