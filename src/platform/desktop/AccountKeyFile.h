#pragma once
// The desktop's account keyring: "account.key" in the data folder, readable by the owner only,
// holding the PlayerID and the backend's credential beside a BLAKE2b checksum of them. It is not
// sealed under the device key on purpose: it is what brings the account back when that key or
// the settings file is lost, and it is protected the way the device key itself is (owner-only
// permissions in the owner's data folder). Rewritten whole under a temporary name and renamed
// into place, so a crash leaves the old file or the new one. A file that is cut, flipped or
// otherwise not ours reads as damaged (logged) and is replaced by the next write.
#include <filesystem>

#include "platform/AccountKeyring.h"

namespace delvyn {

class AccountKeyFile : public AccountKeyring {
public:
    static constexpr const char* FILE_NAME = "account.key";

    explicit AccountKeyFile(std::filesystem::path folder);

    KeyringRead Read() const override;
    bool Write(const AccountKey& account) override;

    const std::filesystem::path& File() const { return file; }

    // The file's text for an account, and the account in a file's text (none when the checksum,
    // the layout or the values do not hold).
    static std::string Format(const AccountKey& account);
    static std::optional<AccountKey> Parse(const std::string& text);

private:
    std::filesystem::path folder;
    std::filesystem::path file;
};

}  // namespace delvyn
