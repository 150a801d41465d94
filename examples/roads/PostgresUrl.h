#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Roads {

/// "postgresql://user:password@host:port/database?key=value&..." in its parts, decoded. All of them may be left out.
/// The keys user, password, host, port and dbname stand for those parts; a host that begins with / is the folder of
/// the server's socket.
struct PostgresUrl {
    /// A URL that cannot be read is a std::runtime_error of one line that quotes nothing of it.
    explicit PostgresUrl(std::string_view url);

    std::string User;
    std::string Password;
    std::string Host;
    int Port = -1;
    std::string Database;
    std::vector<std::pair<std::string, std::string>> Parameters; ///< What else stands behind the question mark.
};

} // namespace Roads
