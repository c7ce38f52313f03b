/*
 * Turns the callback requests of ServerAccessManager into tasks the board game can await. Requests
 * with an answer go through one helper that passes in the two callbacks and settles the task with
 * the first outcome. Ending a turn is sent without callbacks and gives no task.
 */
#include "boardgame/core/ISugorokuGameServer.h"

#include <stdexcept>

#include "server/access/ServerAccessManager.h"

namespace {

// The answer of one queued request as a task: its success, its failure, or (when the request
// ends without either, or is refused at the gate) a failure of its own.
template <class T, class Call>
engine::Task<std::shared_ptr<T>> SugorokuAnswerOf(Call&& call) {
  // Shared because the callbacks can run after this function has returned; each lambda keeps the
  // source alive.
  auto source = std::make_shared<engine::TaskCompletionSource<std::shared_ptr<T>>>();
  // The TrySet calls let the first outcome win and ignore later ones.
  ServerAccessManager::Handle handle = call([source](std::shared_ptr<T> answer) { source->TrySetResult(std::move(answer)); },
                                            [source](std::exception_ptr error) { source->TrySetException(error); });
  // Without a handle there is nothing to wait for, so the task fails here and the awaiting flow
  // does not hang.
  if (!handle.has_value()) {
    source->TrySetException(std::make_exception_ptr(std::runtime_error("the board-game request was refused")));
  } else {
    // Relies on the answer callbacks running before completion: after a normal answer the task is
    // already settled and this failure is ignored.
    handle->OnCompleted([source] {
      source->TrySetException(std::make_exception_ptr(std::runtime_error("the board-game request ended without an answer")));
    });
  }
  return source->Task();
}

}  // namespace

engine::Task<ISugorokuGameServer::TurnAnswer> cSugorokuGameServer::ExecTurn(const std::string& txid,
                                                                            const std::optional<std::string>& itemName) {
  // Capturing by reference works because the helper calls this lambda before it returns; only the
  // two callbacks may outlive the call.
  return SugorokuAnswerOf<ServerData::ExecSugorokuIngameTurnResponseData>([&](auto onSuccess, auto onError) {
    return ServerAccessManager::Instance()->ExecSugorokuIngameTurn(txid, itemName, 0, onSuccess, onError);
  });
}

engine::Task<ISugorokuGameServer::TurnAnswer> cSugorokuGameServer::SelectBranch(const std::string& txid, int cellNumber,
                                                                                bool displayConnecting) {
  return SugorokuAnswerOf<ServerData::ExecSugorokuIngameTurnResponseData>([&](auto onSuccess, auto onError) {
    return ServerAccessManager::Instance()->SelectSugorokuBranch(txid, cellNumber, displayConnecting, onSuccess, onError);
  });
}

engine::Task<ISugorokuGameServer::BattleAnswer> cSugorokuGameServer::EndBattle(const std::string& txid, int evaluation,
                                                                               const std::vector<int>& units) {
  return SugorokuAnswerOf<ServerData::EndSugorokuIngameBattleResponseData>([&](auto onSuccess, auto onError) {
    return ServerAccessManager::Instance()->EndSugorokuIngameBattle(txid, evaluation, units, onSuccess, onError);
  });
}

// The null callbacks mean the caller learns neither success nor failure.
void cSugorokuGameServer::EndTurn(const std::string& txid) {
  ServerAccessManager::Instance()->EndSugorokuIngameTurn(txid, nullptr, nullptr);
}

engine::Task<ISugorokuGameServer::EndAnswer> cSugorokuGameServer::EndGame(const std::string& txid) {
  return SugorokuAnswerOf<ServerData::EndSugorokuGameResponseData>([&](auto onSuccess, auto onError) {
    return ServerAccessManager::Instance()->EndSugorokuGame(txid, onSuccess, onError);
  });
}
