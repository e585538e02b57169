#include "connection/login/account.h"

#include "foundation/util/file.h"

namespace login::account {
namespace {

Account readAccount(ByteBuffer& buffer) {
    Account account{buffer.readUTF(), buffer.readUTF()};
    if (LoginType{buffer.readInt()} == LoginType::GAME_NAME) {
        account.loginType = LoginType::GAME_NAME;
    }
    return account;
}

}  // namespace

std::vector<Account> get() {
    return util::file::readRecords(FILE_NAME, readAccount);
}

void save(const std::vector<Account>& accounts) {
    ByteBuffer buffer;
    for (const auto& [user, pass, loginType] : accounts) {
        buffer.writeUTF(user).writeUTF(pass).writeInt(static_cast<int>(loginType));
    }
    util::file::savef(FILE_NAME, buffer);
}

}  // namespace login::account
