qi_add_test(answers_values_test
  ${CMAKE_CURRENT_LIST_DIR}/AnswerValuesTest.cpp
  ${CMAKE_SOURCE_DIR}/answers/DiskFile.cpp
  ${CMAKE_SOURCE_DIR}/answers/Identity.cpp
  ${CMAKE_SOURCE_DIR}/answers/Transcript.cpp
  ${CMAKE_SOURCE_DIR}/answers/Values.cpp
)
qi_add_test(answers_test
  ${CMAKE_CURRENT_LIST_DIR}/AnswersTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Scenarios.cpp
)
target_include_directories(answers_test PRIVATE ${CMAKE_SOURCE_DIR}/tests)
qi_add_test(answers_env_test
  ${CMAKE_CURRENT_LIST_DIR}/AnswersEnvTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Scenarios.cpp
)
target_include_directories(answers_env_test PRIVATE ${CMAKE_SOURCE_DIR}/tests)
qi_add_test(answers_record_env_test
  ${CMAKE_CURRENT_LIST_DIR}/AnswersRecordEnvTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Scenarios.cpp
)
target_include_directories(answers_record_env_test PRIVATE ${CMAKE_SOURCE_DIR}/tests)
qi_add_test(answers_long_env_test
  ${CMAKE_CURRENT_LIST_DIR}/AnswersLongEnvTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Scenarios.cpp
)
target_include_directories(answers_long_env_test PRIVATE ${CMAKE_SOURCE_DIR}/tests)
qi_add_test(answers_env_refused_test
  ${CMAKE_CURRENT_LIST_DIR}/AnswersEnvRefusedTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Scenarios.cpp
)
target_include_directories(answers_env_refused_test PRIVATE ${CMAKE_SOURCE_DIR}/tests)
qi_add_test(answers_record_kill_test
  ${CMAKE_CURRENT_LIST_DIR}/AnswersRecordKillTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Scenarios.cpp
)
target_include_directories(answers_record_kill_test PRIVATE ${CMAKE_SOURCE_DIR}/tests)
