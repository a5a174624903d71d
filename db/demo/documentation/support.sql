-- @database VANTORIS_DOC

-- The module's process tree, on which a user places a report: its subjects, topics,
-- procedures and steps. The support screens: the report forced at sign-in after an access
-- left open (form 483, its own step 2023) and the RCFI screen (form 224, steps 2020-2022).
-- Subject 4 belongs to another module and is not offered here.

INSERT INTO VANTORIS18_FORMULARIO (CFS, FORMULARIO, CMS, SIT_REG) VALUES
 (483, 'SIS_FRMRCFI_LOG', 15, 'E'), (224, 'SIS_FRMRCFI', 15, 'E');

INSERT INTO vantoris_doc_ast (AST, ASSUNTO) VALUES (3, 'SUPORTE AO USUARIO'), (4, 'ESTOQUE DE MATERIAIS');

INSERT INTO vantoris18_modulo_ast (CMS, AST) VALUES (15, 1), (15, 2), (15, 3), (7, 4);

INSERT INTO vantoris_doc_ast_topico (TOP, AST, NOME_TOPICO) VALUES
 (3, 1, 'PRODUTOS'), (4, 2, 'TELA PRINCIPAL'), (5, 3, 'RCFI'), (6, 4, 'MOVIMENTAÇÃO DE ESTOQUE'),
 (975, 3, 'PROCESSOS GERAIS DO MODULO');

-- The general topic gathers, for this module, the procedures of the support screens and of the
-- service-order workstation, whatever topic each stands under; a procedure of another module
-- is not offered.
INSERT INTO vantoris18_modulo_ast_top_prc (CMS, AST, TOP, PRC) VALUES
 (15, 3, 975, 22401), (15, 3, 975, 48301), (15, 3, 975, 14001), (7, 3, 975, 18401);

INSERT INTO vantoris_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, TOP, SIT_REG) VALUES
 (48301, 'RCFI LOG - LIBERAÇÃO DO ACESSO AO SISTEMA', 483, 15, 2, 'E'),
 (22401, 'RCFI - RELATORIO DE COMUNICAÇÃO COM O SUPORTE', 224, 15, 5, 'E');

INSERT INTO vantoris_doc_pke_processo (PKE, SEL, PROCESSO, PRC, SIT_REG) VALUES
 (2023, 'RCFI LOG-INFORMAR O PROCESSO INTERROMPIDO', 'RCFI LOG - LIBERAÇÃO DO ACESSO DEIXADO ABERTO', 48301, 'E'),
 (2020, 'RCFI-SOLICITAR SUPORTE', 'RCFI - ABERTURA DE PROTOCOLO', 22401, 'E'),
 (2021, 'RCFI-CONSULTAR PROTOCOLO', 'RCFI - CONSULTA DE PROTOCOLO', 22401, 'E'),
 (2022, 'RCFI-RESPONDER PROTOCOLO', 'RCFI - RESPOSTA DO SUPORTE TECNICO', 22401, 'E');

-- The screens already built, each under its topic.
UPDATE vantoris_doc_ast_procedimento SET TOP = 1 WHERE PRC IN (14001, 15999);
UPDATE vantoris_doc_ast_procedimento SET TOP = 3 WHERE PRC = 22815;
UPDATE vantoris_doc_ast_procedimento SET TOP = 2 WHERE PRC IN (99715, 48201);
UPDATE vantoris_doc_ast_procedimento SET TOP = 4 WHERE PRC IN (98415, 57601, 57701, 18401);
