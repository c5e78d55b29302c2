/*
 * Maps a C errno value to a short Japanese reason to show in a message. Each listed number gets
 * its own text; any other number gets a general text that carries the number.
 */
#include "figures/ErrorReason.h"

#include <cerrno>

namespace mirutana::figures {

std::string ErrorReason::of(int errorNumber) {
    switch (errorNumber) {
    case EACCES:
    case EPERM:
        return "権限がありません";
    case ENOENT:
        return "ファイルやフォルダがありません";
    case ENOSPC:
        return "書き込む先の空きがありません";
// Numbers some C libraries lack (Windows' has no quotas or stale handles).
#ifdef EDQUOT
    case EDQUOT:
        return "使ってよい容量を超えました";
#endif
    case EROFS:
        return "書き込みのできない場所です";
    case ENAMETOOLONG:
        return "名前（パス）が長すぎます";
    case EISDIR:
        return "フォルダです";
    case ENOTDIR:
        return "途中の名前がフォルダではありません";
    case ELOOP:
        return "リンクが輪になっています";
    case EIO:
        return "読み書きに失敗しました（媒体の傷みや抜き取りかもしれません）";
    case EMFILE:
    case ENFILE:
        return "開いているファイルが多すぎます";
    case EBUSY:
    case ETXTBSY:
        return "ほかで使われています";
    case EFBIG:
        return "ファイルが大きすぎます";
    case ENXIO:
    case ENODEV:
        return "装置がありません";
#ifdef ESTALE
    case ESTALE:
#endif
#ifdef EHOSTDOWN
    case EHOSTDOWN:
#endif
    // Where ESTALE and EHOSTDOWN exist, they share this text with a lost connection or a timeout.
    case ENOTCONN:
    case ETIMEDOUT:
        return "共有フォルダとのつながりが切れました";
    default:
        // For example, error number 22 gives the general text ending in "（エラー番号 22）".
        return "読み書きできませんでした（エラー番号 " + std::to_string(errorNumber) + "）";
    }
}

} // namespace mirutana::figures
